#pragma once
// The two rules screens, each printed line after line from the top-left
// corner of a cleared window.

#include <array>

#include "app/core/game.h"

namespace quorlendix {

inline constexpr std::size_t kRulesLineCount = 21;
using RulesText = std::array<TextView, kRulesLineCount>;

// The line that asks for a click on the page, which starts the game.
inline constexpr TextView kClickToGoOn = u"  Щелкните для продолжения...";

extern const RulesText kRules1;
extern const RulesText kRules2;

// Shows the rules of Game 1 and sets the idle buttons.
void ShowRules1(Game& game);
// Shows the rules of Game 2; the buttons are left to the caller.
void ShowRules2(Game& game);

}  // namespace quorlendix
