#pragma once
// What a test reads off the window model: the buttons enabled and the texts
// drawn.

#include <string>
#include <string_view>
#include <vector>

#include "app/core/window_model.h"

namespace quorlendix::testing {

// The enabled states of the ten buttons, Command1 first, as "1" and "0".
std::string EnabledButtons(const WindowModel& window);

// The states of the screens that set every button, as EnabledButtons writes
// them.
inline constexpr std::string_view kIdleButtons = "1000000010";       // only "Игра 1" and "Игра 2"
inline constexpr std::string_view kTypingButtons = "1011111111";     // a Game 1 in play: all but "0"
inline constexpr std::string_view kAnsweringButtons = "1111110010";  // a Game 2 on its first move: "0" to "4"

// The captions of the answer buttons "0" to "4" that are enabled, in order.
Text EnabledAnswers(const WindowModel& window);

// Only "Игра 1" and "Игра 2" usable: kIdleButtons.
bool ShowsIdlePattern(const WindowModel& window);

// The texts on the window, in the order drawn.
std::vector<DrawnItem> TextsOn(const WindowModel& window);

// The text drawn last at (x, y), or nullptr.
const DrawnItem* TextAt(const WindowModel& window, int x, int y);

bool Shows(const WindowModel& window, TextView text);

}  // namespace quorlendix::testing
