#pragma once
// The course of a Game 2, where the computer breaks the player's code: its
// start, the intake of every answer and the answer "4".

#include "app/core/game.h"

namespace quorlendix {

// Resets the game, reseeds the generator from the minute and second of now,
// and shows the first probe as move 1.
void StartGame2(Game& game);

// Takes the answer in pressed for the current move, hands it to the probing
// or to the solver at work, and redraws the board with the next guess.
void TakeAnswer(Game& game);

// The answer "4": the guess of the current move is the player's code.
void CodeFound(Game& game);

}  // namespace quorlendix
