#pragma once
// How every part of Game 2 makes its move: the guess of the current move,
// often written as the cells it joins, and the answer buttons it leaves.
//
// The rule of the answer buttons: the answer buttons left enabled are
// exactly the answers that a code still possible can give to the guess
// shown. So every answer the buttons allow leads to a further guess, and
// once the guess is the only code left, only "4" is. The one exception is
// "4" left enabled after a guess of the distinct-digits solver that only
// splits the codes left (solve_distinct.cpp names them).
//
// A step that changes the answer buttons keeps the rule by naming all the
// answers its guess leaves, and LeaveAnswers, the one way the answer buttons
// of a Game 2 in play change, sets them; a guess that leaves the answers of
// the guess before changes nothing.

#include <array>

#include "app/core/game.h"

namespace quorlendix {

// The cell numbers whose digits a guess joins, first position first:
// {3, 3, 1, 2} is cells(3), cells(3), cells(1), cells(2).
using CellOrder = std::array<int, 4>;
inline constexpr CellOrder kAsLaid{1, 2, 3, 4};

struct Move {
    CellOrder guess;
    TextView answersLeft;  // the captions of the answer buttons its guess leaves enabled
};

Text JoinCells(const StateRecord& state, const CellOrder& order);

// Enables the answer buttons of the captions and disables the others, with
// "Игра 1" and "Игра 2" on and every other button off, as throughout a
// Game 2 in play.
void LeaveAnswers(WindowModel& window, TextView answers);

// Writes the guess of the current move.
void ShowGuess(Game& game, TextView guess);

void MakeMove(Game& game, const Move& move);

}  // namespace quorlendix
