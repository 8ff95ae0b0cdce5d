#pragma once
// What the game's own process needs from whoever started it, put right at
// the start. A launcher may start it with its standard descriptors closed:
// the first file the process opens, the X connection, say, then takes
// descriptor 2, and the toolkit's warnings go into it and wedge the
// connection. A launcher may also hand it a standard error nobody reads any
// more: a write there raises SIGPIPE, which would end the game mid-play.

namespace quorlendix {

// Opens each of descriptors 0, 1 and 2 that is closed on /dev/null.
void OpenClosedStandardDescriptors();

// A write to a pipe nobody reads fails with EPIPE instead of ending the
// process. Programs the game starts get SIGPIPE back (see
// session_bus_autolaunch.cpp).
void IgnoreBrokenPipes();

}  // namespace quorlendix
