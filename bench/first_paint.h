#pragma once
// Start-up figures end at the first picture on the screen: both the game and
// the reference window leave their event loop as soon as their window has
// been painted once.

class QWidget;

namespace quorlendix::bench {

// Shows the window and runs the event loop until the window's first paint
// has reached the screen; returns the loop's exit code.
int RunUntilFirstPaint(QWidget& window);

}  // namespace quorlendix::bench
