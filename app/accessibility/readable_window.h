#pragma once
// What the accessible side reads off the game window: the game it shows and
// the fonts its page is painted in. The window implements it, so that the
// accessible side never needs to know the window itself.

#include "app/core/game.h"
#include "app/startup/toolkit/window_fonts.h"

namespace quorlendix {

class ReadableWindow {
public:
    [[nodiscard]] virtual const Game& game() const = 0;
    [[nodiscard]] virtual const WindowFonts& fonts() const = 0;

protected:
    ReadableWindow() = default;
    ~ReadableWindow() = default;
    ReadableWindow(const ReadableWindow&) = default;
    ReadableWindow& operator=(const ReadableWindow&) = default;
};

}  // namespace quorlendix
