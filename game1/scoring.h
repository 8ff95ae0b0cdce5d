#pragma once
// Scoring a Game 1 guess.

#include "app/core/game.h"

namespace quorlendix {

// score := one '$' for every digit of guess in its place in secret, then one
// '*' for every further digit of guess found elsewhere in secret. Leaves
// guess and work masked.
void ScoreGuess(Game& game);

inline constexpr TextView kSolvedScore = u"$$$$";

}  // namespace quorlendix
