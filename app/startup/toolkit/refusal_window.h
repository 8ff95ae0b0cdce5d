#pragma once
// A refusal the player can see: started from a desktop's menu, the game has
// a standard error nobody reads, so wherever a display opened its one line
// is also shown in the toolkit's own message window, captioned with the
// game's name as its window is. The line is shown as it stands, in English:
// it names the variables, values and packages a player types or searches
// for, and one refusal is that no font draws Cyrillic.

#include <string>

namespace quorlendix {

// Shows the line and returns once the player has closed the message; needs
// the toolkit started. Its text is the message's label, which a screen
// reader reads as the message shows.
void ShowRefusal(const std::string& line);

}  // namespace quorlendix
