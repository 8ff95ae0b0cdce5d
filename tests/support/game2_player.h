#pragma once
// The player's side of a Game 2: honest answers given through the buttons,
// and what the window shows of the game.

#include <vector>

#include "app/core/clock.h"
#include "app/core/game.h"

namespace quorlendix::testing {

// A time whose minute plus second is sum (0..118).
ClockTime TimeWithSum(int sum);

// The honest answer to a guess: how many of its digits stand in their place,
// as the caption of its button.
char16_t HonestAnswer(TextView guess, TextView code);

Text CurrentGuess(const Game& game);

// Starts a Game 2 from the rules by two presses of "Игра 2".
void StartThroughButtons(Game& game);

// The game as an honest player saw it from the move at hand on.
struct HonestPlay {
    std::vector<Text> guesses;  // every guess shown, the found one last
    Text answers;               // the answers given before the "4"
    bool found = false;         // ended by "4"
};

// Answers every guess honestly through the buttons, until "4", a move
// without a guess, an honest answer whose button is disabled, or move 11.
HonestPlay PlayHonestly(Game& game, TextView code);

}  // namespace quorlendix::testing
