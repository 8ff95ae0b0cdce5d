#pragma once
// Start-up figures end at the first picture on the screen: both the game and
// the reference window leave their event loop as soon as their window has
// been painted once.

class QWidget;

namespace quorlendix::bench {

// Once the window, not yet shown, has been painted for the first time and
// the picture has reached the screen, its application's event loop ends.
void EndAtFirstPaint(QWidget& window);

}  // namespace quorlendix::bench
