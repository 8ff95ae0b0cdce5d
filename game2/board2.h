#pragma once
// The Game 2 board: one row of guess and answer for every move, and the two
// ends a game can come to, which endFlag tells.

#include "app/core/game.h"

namespace quorlendix {

// endFlag
inline constexpr Integer kGameRuns = 0;
inline constexpr Integer kForcedGuessShown = 1;
inline constexpr Integer kPlayerError = 2;
inline constexpr Integer kCodeFound = 4;

inline constexpr double kLargeFontSize = 28;
inline constexpr double kNormalFontSize = 14;
inline constexpr int kGuessX = 1900;
inline constexpr int kAnswerX = 4000;
inline constexpr int kErrorMessageX = 70;
inline constexpr TextView kPlayerErrorMessage = u"Комбинация не угадана из-за Вашей ошибки.";

// The top of the row of move k: 940 for move 1, 540 more for each later one.
constexpr int RowY(int move)
{
    return move * 540 + 400;
}

// Draws every move so far over what is on the window, and the message of a
// game that has ended.
void DrawBoard2(Game& game);

}  // namespace quorlendix
