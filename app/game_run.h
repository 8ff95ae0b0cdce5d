#pragma once
// The game's whole run, from the program's first line to its last: the
// start-up's looks, the toolkit, the window and its event loop, or the one
// line that refuses the desktop. The game's program is this alone; the
// start-up benchmark runs it too, ending it at the window's first paint.

class QWidget;

namespace quorlendix {

// What is done with the game's window once it is made, before it shows.
using WindowMade = void (*)(QWidget& window);

// Returns the status the program ends with.
int RunTheGame(int argc, char* argv[], WindowMade windowMade);

}  // namespace quorlendix
