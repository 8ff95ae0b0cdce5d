#include "game2/moves.h"

namespace quorlendix {

Text JoinCells(const StateRecord& state, const CellOrder& order)
{
    Text guess;
    for (const int cell : order) {
        guess += state.cells.get(cell);
    }
    return guess;
}

void SwitchAnswerButtons(WindowModel& window, TextView enable, TextView disable)
{
    for (const char16_t caption : enable) {
        window.setEnabled(DigitButton(caption), true);
    }
    for (const char16_t caption : disable) {
        window.setEnabled(DigitButton(caption), false);
    }
}

void ShowGuess(Game& game, TextView guess)
{
    game.state.guesses.put(game.state.moveCount, guess);
}

void MakeMove(Game& game, const Move& move)
{
    ShowGuess(game, JoinCells(game.state, move.guess));
    SwitchAnswerButtons(game.window, move.enable, move.disable);
}

}  // namespace quorlendix
