/*
 * Plays Game 2 from outside: each guess is read from the game state, and its answer goes back as a
 * routed click, after which the state is read afresh for the next guess.
 */
#include "tests/support/game2_player.h"

#include <algorithm>

#include "app/routing/routing.h"
#include "game2/codes.h"

namespace quorlendix::testing {

ClockTime TimeWithSum(int sum)
{
    // The minute fills first: 75 gives 59 and 16, 118 gives 59 and 59.
    const int minute = std::min(sum, 59);
    return {minute, sum - minute};
}

char16_t HonestAnswer(TextView guess, TextView code)
{
    int inPlace = 0;
    for (std::size_t i = 0; i < 4 && i < guess.size() && i < code.size(); ++i) {
        inPlace += guess[i] == code[i] ? 1 : 0;
    }
    return DigitChar(inPlace);
}

Text CurrentGuess(const Game& game)
{
    return game.state.guesses.get(game.state.moveCount);
}

void StartThroughButtons(Game& game)
{
    RouteEvent(game, MouseDownOn(Button::Command9));
    RouteEvent(game, MouseDownOn(Button::Command9));
}

HonestPlay PlayHonestly(Game& game, TextView code)
{
    HonestPlay play;
    while (game.state.moveCount <= 10) {
        const Text guess = CurrentGuess(game);
        if (guess == kNoGuess) {
            break;
        }
        // Recorded before the button check, so stopping at a disabled answer leaves guesses one
        // longer than answers, as "4" does.
        play.guesses.push_back(guess);
        const char16_t answer = HonestAnswer(guess, code);
        if (!game.window.isEnabled(DigitButton(answer))) {
            break;
        }
        RouteEvent(game, ClickOn(DigitButton(answer)));
        if (answer == u'4') {
            play.found = true;
            break;
        }
        play.answers += answer;
    }
    return play;
}

}  // namespace quorlendix::testing
