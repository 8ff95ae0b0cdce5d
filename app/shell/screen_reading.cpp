/*
 * Derives the screen from the state record alone, then reads the window's drawn items to suit it:
 * by columns for the Game 1 board, as one page otherwise.
 */
#include "app/shell/screen_reading.h"

#include <array>

#include "game1/board1.h"

namespace quorlendix {

namespace {

// Above the end message, which is read after the board.
constexpr ReadingColumn Board1Column(int k)
{
    // The right edge is the next column's left one; ReadingColumn leaves it out, so no text falls
    // into two columns.
    return {k * kColumnWidth, 0, (k + 1) * kColumnWidth, kMessageY};
}
constexpr std::array kBoard1Columns{Board1Column(0), Board1Column(1), Board1Column(2)};

}  // namespace

Screen ScreenShown(const StateRecord& state)
{
    if (state.gameMode == kGame1) {
        return state.screenCode == u"E" ? Screen::Rules1 : Screen::Game1Board;
    }
    return state.moveCount == 0 ? Screen::Rules2 : Screen::Game2Board;
}

PageReading ReadScreen(const Game& game)
{
    if (ScreenShown(game.state) == Screen::Game1Board) {
        return ReadPage(game.window.items(), kBoard1Columns);
    }
    return ReadPage(game.window.items());
}

}  // namespace quorlendix
