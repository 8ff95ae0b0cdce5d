#pragma once
// Where the environment names no session bus and the runtime folder holds
// none, the bus library has dbus-launch start one for the X display, or
// find the one an earlier program started there. The look at the buses
// does that once, as the bus library would, and hands the toolkit the
// address it got; left to itself the toolkit would run dbus-launch a
// second time, some milliseconds of every start without a session bus.

#include <string>

namespace quorlendix {

// The address of the session bus of this X display, started if need be;
// empty where there is none to be had: no X display, no dbus-launch, or
// dbus-launch failed. Waits for dbus-launch as long as it takes.
std::string AutolaunchedSessionBus();

}  // namespace quorlendix
