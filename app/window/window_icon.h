#pragma once
// The picture in the window's title bar and in the task switcher.

#include <QIcon>

namespace quorlendix {

// The 32 × 32 icon compiled into the game; the application object must exist.
[[nodiscard]] QIcon WindowIcon();

}  // namespace quorlendix
