#pragma once
// How the toolkit's key and mouse events read as the game's KeyDown and
// MouseDown.

class QKeyEvent;
class QMouseEvent;

namespace quorlendix {

// The key code that KeyDown passes: the virtual key of the key pressed,
// whatever the shift state (Space 32, Enter 13, letters 65..90, digits
// 48..57). A key without one gives 0, which no handler reads as a start key.
[[nodiscard]] int VirtualKeyCode(const QKeyEvent& event);

// Tab and Shift+Tab move the focus between the buttons; the game never sees
// them.
[[nodiscard]] bool MovesFocus(const QKeyEvent& event);

// Shift, Ctrl, Alt and the like, pressed alone: they only change what the
// next key means (Shift+Tab, Alt+Tab), and the game never sees them either.
[[nodiscard]] bool OnlyModifies(const QKeyEvent& event);

// Enter, which clicks a focused digit, "<" or answer button as Space does.
// Not the keypad's Enter: on a desktop keyboard it is the screen reader's
// own "where am I", and a digit must not be typed when the screen reader
// answers the toolkit late.
[[nodiscard]] bool ClicksLikeSpace(const QKeyEvent& event);

// Whether a press or double-click event is a press of its own. The second
// press of a double-click comes as a press marked as making a double-click,
// followed by the double-click event itself: only the latter counts, so that
// every press of the mouse is one MouseDown.
[[nodiscard]] bool IsOwnPress(const QMouseEvent& event);

}  // namespace quorlendix
