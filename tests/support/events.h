#pragma once
// The routing's events as the tests raise them: short names for the presses
// they raise most, and what the window lets through.

#include <string>
#include <string_view>

#include "app/core/buttons.h"
#include "app/core/game.h"
#include "app/routing/routing.h"

namespace quorlendix::testing {

constexpr Event Game1Key(int key)
{
    return KeyDownOn(Button::Command1, key);
}

constexpr Event Game2Key(int key)
{
    return KeyDownOn(Button::Command9, key);
}

inline constexpr Event kGame1Mouse = MouseDownOn(Button::Command1);
inline constexpr Event kGame2Mouse = MouseDownOn(Button::Command9);

// "click Command5", "key 32 on Command9", "paint"...
std::string Describe(const Event& e);

// Whether the window could raise e now: a button raises only the events it
// answers, and only while it is enabled (the game buttons are never
// disabled).
bool CanRaise(const Game& game, const Event& e);

// Clicks the digit buttons of keys in order, '<' being the backspace: a
// Game 1 row typed as the player types it.
void TypeDigits(Game& game, std::string_view keys);

}  // namespace quorlendix::testing
