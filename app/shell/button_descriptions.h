#pragma once
// What each button does on the screen shown, in the player's words: the
// accessible description a screen reader gives after the button's caption.

#include "app/core/buttons.h"
#include "app/core/fixed_text.h"
#include "app/shell/screen_shown.h"

namespace quorlendix {

[[nodiscard]] TextView ButtonDescription(Screen screen, Button button);

}  // namespace quorlendix
