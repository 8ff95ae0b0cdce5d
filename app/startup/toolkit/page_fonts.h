#pragma once
// Whether any installed font draws the page's Cyrillic text: without one,
// the buttons show empty boxes and the page is never painted.

#include <string>

namespace quorlendix {

// The one line that names the faces looked for and where to get them; empty
// where some installed font has the Cyrillic script.
std::string NoFontForThePage();

}  // namespace quorlendix
