#include "app/speech/screen_reading.h"

#include <array>

#include "app/routing/screen_shown.h"
#include "game1/board1.h"

namespace quorlendix {

namespace {

// Above the end message, which is read after the board.
constexpr ReadingColumn Board1Column(int k)
{
    return {k * kColumnWidth, 0, (k + 1) * kColumnWidth, kMessageY};
}
constexpr std::array kBoard1Columns{Board1Column(0), Board1Column(1), Board1Column(2)};

}  // namespace

PageReading ReadScreen(const Game& game)
{
    const Screen screen = ScreenShown(game.state);
    if (screen == Screen::Start || screen == Screen::Board1) {
        return ReadPage(game.window.items(), kBoard1Columns);
    }
    return ReadPage(game.window.items());
}

}  // namespace quorlendix
