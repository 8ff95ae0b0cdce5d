#pragma once
// The pair and distinct-digits solvers keep their moves after the first in
// tables keyed by the answers given since their first guess.

#include <span>

#include "game2/moves.h"

namespace quorlendix {

struct TableRow {
    TextView trail;  // the answers since the solver's first guess, oldest first
    Move move;
};

// Adds the answer just given to answerTrail and makes the move of the row
// with that trail. A trail without a row leaves the move without a guess
// and the answer buttons as they are.
void FollowTrail(Game& game, std::span<const TableRow> table);

}  // namespace quorlendix
