#pragma once
// Game 2, where the computer breaks the player's code: the start of a game,
// the intake of every answer, the answer "4", and the board of moves with
// its two end messages.

#include "app/game.h"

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

// Resets the game, reseeds the generator from the minute and second of now,
// and shows the first probe as move 1.
void StartGame2(Game& game);

// Takes the answer in pressed for the current move, hands it to the probing
// or to the solver at work, and redraws the board with the next guess.
void TakeAnswer(Game& game);

// The answer "4": the guess of the current move is the player's code.
void CodeFound(Game& game);

// Draws every move so far over what is on the window, and the message of a
// game that has ended.
void DrawBoard2(Game& game);

}  // namespace quorlendix
