#pragma once
// The positions the benchmarks start their events from, reached as a player
// reaches them: a Game 1 board of wrong guesses, and the honest Game 2 that
// takes all ten moves. Both the logic and the painted window get there by
// the same presses.

#include "app/core/buttons.h"
#include "app/core/clock.h"
#include "app/core/fixed_text.h"

namespace quorlendix::bench {

// The guess typed on row n of a board that never finds the secret: the
// codes in order, the secret left out, so that the scores vary.
Text WrongGuess(TextView secret, int n);

// Presses the four digits of every row from..to (1-based) of such a board.
template <typename Press>
void TypeWrongRows(TextView secret, int from, int to, Press press)
{
    for (int n = from; n <= to; ++n) {
        for (const char16_t digit : WrongGuess(secret, n)) {
            press(DigitButton(digit));
        }
    }
}

// The start of the first honest Game 2 that needs all ten moves, and the
// player's code.
struct TenMoveGame {
    ClockTime start;
    Text code;
};
TenMoveGame FindTenMoveGame();

}  // namespace quorlendix::bench
