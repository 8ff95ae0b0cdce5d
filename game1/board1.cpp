#include "game1/board1.h"

#include "game1/scoring.h"

namespace quorlendix {

RowPlace PlaceOfRow(int n)
{
    const int column = (n - 1) / kRowsPerColumn;
    const int row = (n - 1) % kRowsPerColumn;
    return {column, column * kColumnWidth + 700, row * 340 + 900};
}

void ShowSolvedRow(Game& game, int n)
{
    auto& window = game.window;
    const RowPlace place = PlaceOfRow(n);
    window.placeCursor(place.x, place.y, colours::Red);
    window.print(game.state.history.get(n));

    // One-digit numbers stand further right, so both kinds end near the row.
    const int numberX = place.column * kColumnWidth + (n <= 9 ? 340 : 200);
    window.printAt(numberX, place.y, colours::Blue, DecimalText(n));

    PrintSolvedMessage(window);
}

void RepaintBoard1(Game& game)
{
    auto& s = game.state;
    s.loopIndex = 0;
    s.rowPending = s.typedCount > 0 ? 1 : 0;
    // Every submitted row and, while digits are typed, the open one; a row
    // typed and erased to nothing is not drawn.
    while (s.loopIndex < s.colIndex * kRowsPerColumn + s.rowIndex + s.rowPending) {
        ++s.loopIndex;
        const RowPlace place = PlaceOfRow(s.loopIndex);
        game.window.placeCursor(place.x, place.y);
        game.window.print(s.history.get(s.loopIndex));
    }
    if (s.score == kSolvedScore) {
        ShowSolvedRow(game, s.loopIndex);
    }
    if (s.pressed == kLostMark) {
        PrintEndMessage(game.window, kLostMessageX, colours::Blue, kLostMessageRepaint);
    }
}

}  // namespace quorlendix
