#pragma once
// The events the window raises, as the routing takes them, for tests that
// raise them by the list.

#include <string>
#include <string_view>

#include "app/core/buttons.h"
#include "app/core/game.h"

namespace quorlendix::testing {

enum class EventKind { Click, Game1Key, Game1Mouse, Game2Key, Game2Mouse, Page, Paint, EraseAndPaint };

struct Event {
    EventKind kind = EventKind::Paint;
    Button button = Button::Command1;  // of a Click
    int key = 0;                       // of a key press
};

Event ClickOn(Button button);
Event Game1Key(int key);
Event Game2Key(int key);
inline constexpr Event kGame1Mouse{EventKind::Game1Mouse};
inline constexpr Event kGame2Mouse{EventKind::Game2Mouse};
inline constexpr Event kPageClick{EventKind::Page};

// "click Command5", "key 32 on Command9", "paint"...
std::string Describe(const Event& e);

// Whether the window could raise e now: a button raises events only while
// it is enabled (the game buttons are never disabled).
bool CanRaise(const Game& game, const Event& e);

// Calls the handler of the routing that the window calls for e.
void Raise(Game& game, const Event& e);

// Clicks the digit buttons of keys in order, '<' being the backspace: a
// Game 1 row typed as the player types it.
void TypeDigits(Game& game, std::string_view keys);

}  // namespace quorlendix::testing
