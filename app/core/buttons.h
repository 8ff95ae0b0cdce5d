#pragma once
// The ten push buttons along the top of the window, and the patterns of
// enabled states that every screen sets.

#include <array>
#include <cstddef>

namespace quorlendix {

// In the order of their names; the row on screen puts Command10 ("<")
// before Command9 ("Игра 2").
// clang-format off
enum class Button {
    Command1, Command2, Command3, Command4, Command5,
    Command6, Command7, Command8, Command9, Command10,
};
// clang-format on

inline constexpr std::size_t kButtonCount = 10;

constexpr std::size_t IndexOf(Button b)
{
    return static_cast<std::size_t>(b);
}

// The digit button with the caption "0".."6": Command2 to Command8.
constexpr Button DigitButton(char16_t caption)
{
    return static_cast<Button>(IndexOf(Button::Command2) + static_cast<std::size_t>(caption - u'0'));
}

// The answer buttons of Game 2, "0" to "4", in the order of their captions.
inline constexpr std::array kAnswerButtons{DigitButton(u'0'), DigitButton(u'1'), DigitButton(u'2'), DigitButton(u'3'),
                                           DigitButton(u'4')};

// One entry per button, Command1 first: on, off, or left as it is.
enum class Switch { Off, On, Keep };
using ButtonPattern = std::array<Switch, kButtonCount>;

namespace patterns {
using enum Switch;

// Only the two game buttons usable.
inline constexpr ButtonPattern Idle{On, Off, Off, Off, Off, Off, Off, Off, On, Off};
}  // namespace patterns

}  // namespace quorlendix
