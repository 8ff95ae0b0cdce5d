/*
 * Turns a move into the digits of its guess, stored under the current move number, and the set of
 * answer buttons left on.
 */
#include "game2/moves.h"

#include "app/core/buttons.h"

namespace quorlendix {

// With 5, 6, 2, 1 in the cells, {3, 3, 1, 2} gives "2256".
Text JoinCells(const StateRecord& state, const CellOrder& order)
{
    Text guess;
    for (const int cell : order) {
        guess += state.cells.get(cell);
    }
    return guess;
}

void LeaveAnswers(WindowModel& window, TextView answers)
{
    // Starting from the idle pattern switches off any answer not named.
    ButtonPattern pattern = patterns::Idle;
    for (const char16_t caption : answers) {
        pattern[IndexOf(DigitButton(caption))] = Switch::On;
    }
    window.apply(pattern);
}

void ShowGuess(Game& game, TextView guess)
{
    game.state.guesses.put(game.state.moveCount, guess);
}

void MakeMove(Game& game, const Move& move)
{
    ShowGuess(game, JoinCells(game.state, move.guess));
    LeaveAnswers(game.window, move.answersLeft);
}

}  // namespace quorlendix
