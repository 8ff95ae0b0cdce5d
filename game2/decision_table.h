#pragma once
// How a solver makes its move: the guess of the current move, written as the
// cells it joins, and the answer buttons it switches. The pair and
// distinct-digits solvers keep their moves in tables keyed by the answers
// given since their first guess.

#include <array>
#include <span>

#include "app/game.h"

namespace quorlendix {

// The cell numbers whose digits a guess joins, first position first:
// {3, 3, 1, 2} is cells(3), cells(3), cells(1), cells(2).
using CellOrder = std::array<int, 4>;
inline constexpr CellOrder kAsLaid{1, 2, 3, 4};

struct Move {
    CellOrder guess = kAsLaid;
    TextView enable{};   // captions of the answer buttons switched on first,
    TextView disable{};  // then those switched off; the others keep their state
};

struct TableRow {
    TextView trail;  // the answers since the solver's first guess, oldest first
    Move move;
};

Text JoinCells(const StateRecord& state, const CellOrder& order);

void SwitchAnswerButtons(WindowModel& window, TextView enable, TextView disable);

// Writes the guess of the current move.
void ShowGuess(Game& game, TextView guess);

void MakeMove(Game& game, const Move& move);

// Adds the answer just given to answerTrail and makes the move of the row
// with that trail. A trail without a row leaves the move without a guess.
void FollowTrail(Game& game, std::span<const TableRow> table);

}  // namespace quorlendix
