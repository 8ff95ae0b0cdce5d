#pragma once
// What the game's own process needs from whoever started it, put right at
// the start. A launcher may start it with its standard descriptors closed:
// the first file the process opens, the X connection, say, then takes
// descriptor 2, and the toolkit's warnings go into it and wedge the
// connection. A launcher may also hand it a standard error nobody reads any
// more: a write there raises SIGPIPE, which would end the game mid-play.

#include <string_view>

namespace quorlendix {

// Opens each of descriptors 0, 1 and 2 that is closed on /dev/null.
void OpenClosedStandardDescriptors();

// A write to a pipe nobody reads fails with EPIPE instead of ending the
// process. Programs the game starts get SIGPIPE back (see
// session_bus_autolaunch.cpp).
void IgnoreBrokenPipes();

// Writes one line of the game's own to standard error, in one write. The C
// streams do it: the C++ ones would cost every start-up the set-up of their
// locale, some hundreds of KiB of the game's peak memory.
void PrintLine(std::string_view line);

}  // namespace quorlendix
