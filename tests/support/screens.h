#pragma once
// Which screen the state record says is shown.

#include "app/core/state_record.h"

namespace quorlendix::testing {

// Other is a record that fits no screen: the rules of Game 2 after a move,
// or a Game 2 in play before its first.
enum class Screen { Start, Rules1, Board1, Rules2, Board2, Other };

Screen ScreenOf(const StateRecord& s);

// "Start", "Rules1", "Board1", "Rules2", "Board2" or "Other".
const char* NameOf(Screen screen);

}  // namespace quorlendix::testing
