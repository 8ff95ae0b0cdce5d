#include "game2/board2.h"

#include "app/core/end_messages.h"
#include "game2/codes.h"

namespace quorlendix {

namespace {

void PlaceText(WindowModel& window, int x, int y, TextView text)
{
    window.placeCursor(x, y);
    window.print(text);
}

// Only the two game buttons stay usable.
void ShowPlayerError(WindowModel& window)
{
    PrintEndMessage(window, kErrorMessageX, colours::Blue, kPlayerErrorMessage);
    window.apply(patterns::Idle);
}

// The number of the move that found the code, beside its row, and the
// message below the board, where Game 1 puts its own.
void ShowCodeFound(Game& game)
{
    auto& window = game.window;
    const int move = game.state.loopIndex;
    const int x = move < 10 ? 1050 : 850;  // two digits start further left
    window.setFontSize(kLargeFontSize);
    window.printAt(x, RowY(move), colours::Blue, DecimalText(move));
    window.setFontSize(kNormalFontSize);
    PrintSolvedMessage(window);
}

}  // namespace

void DrawBoard2(Game& game)
{
    auto& s = game.state;
    auto& window = game.window;
    window.setFontSize(kLargeFontSize);
    s.loopIndex = 0;
    while (s.loopIndex < s.moveCount) {
        ++s.loopIndex;
        const int y = RowY(s.loopIndex);
        PlaceText(window, kGuessX, y, s.guesses.get(s.loopIndex));
        PlaceText(window, kAnswerX, y, s.answers.get(s.loopIndex));
    }
    window.setFontSize(kNormalFontSize);

    if (s.guesses.get(s.moveCount) == kNoGuess || s.endFlag == kPlayerError) {
        ShowPlayerError(window);
    }
    if (s.endFlag == kCodeFound) {
        ShowCodeFound(game);
    }
}

}  // namespace quorlendix
