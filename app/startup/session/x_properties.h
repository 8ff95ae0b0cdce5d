#pragma once
// What the game reads of an X server before the toolkit connects: atoms and
// the text properties that the accessibility bus and the session bus write
// on windows there.

#include <string>

#include <xcb/xcb.h>

namespace quorlendix {

// The atom of a name; XCB_ATOM_NONE where the server has none and it is not
// to be made.
[[nodiscard]] xcb_atom_t InternAtom(xcb_connection_t* connection, const std::string& name, bool onlyIfExists);

// A STRING property of a window; empty where it is not set.
[[nodiscard]] std::string TextProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property);

}  // namespace quorlendix
