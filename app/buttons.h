#pragma once
// The ten push buttons along the top of the window, and the patterns of
// enabled states that every screen sets.

#include <array>
#include <cstddef>

namespace quorlendix {

// In the order of their names; the row on screen puts Command10 ("<")
// before Command9 ("Игра 2").
enum class Button {
    Command1, Command2, Command3, Command4, Command5,
    Command6, Command7, Command8, Command9, Command10,
};

inline constexpr std::size_t kButtonCount = 10;

constexpr std::size_t IndexOf(Button b) { return static_cast<std::size_t>(b); }

// One entry per button, Command1 first: on, off, or left as it is.
enum class Switch { Off, On, Keep };
using ButtonPattern = std::array<Switch, kButtonCount>;

namespace patterns {
using enum Switch;

// Only the two game buttons usable.
inline constexpr ButtonPattern Idle{On, Off, Off, Off, Off, Off, Off, Off, On, Off};
}  // namespace patterns

}  // namespace quorlendix
