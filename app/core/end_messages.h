#pragma once
// The end messages of both boards, on the row below them: each board prints
// its own, and both print the same one when the code is found.

#include "app/core/colours.h"
#include "app/core/fixed_text.h"
#include "app/core/window_model.h"

namespace quorlendix {

inline constexpr int kMessageY = 6850;
inline constexpr int kSolvedMessageX = 1900;
inline constexpr TextView kSolvedMessage = u"Комбинация угадана.";

// The message in its colour at (x, kMessageY), the boards' text colour after it.
inline void PrintEndMessage(WindowModel& window, int x, Colour colour, TextView message)
{
    window.printAt(x, kMessageY, colour, message);
    window.setColour(colours::ButtonText);
}

inline void PrintSolvedMessage(WindowModel& window)
{
    PrintEndMessage(window, kSolvedMessageX, colours::Green, kSolvedMessage);
}

}  // namespace quorlendix
