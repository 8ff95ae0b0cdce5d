#pragma once
// What each button does on the screen shown, in the player's words: the
// accessible description a screen reader gives after the button's caption.
// During a game the game buttons warn that a press there ends it.

#include "app/core/buttons.h"
#include "app/core/fixed_text.h"
#include "app/core/game.h"

namespace quorlendix {

// The name a screen reader says for "<", whose caption it would read as a
// sign ("меньше").
inline constexpr TextView kEraseButtonName = u"Стереть цифру";

[[nodiscard]] TextView ButtonDescription(const Game& game, Button button);

}  // namespace quorlendix
