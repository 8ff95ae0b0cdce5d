#pragma once
// A look at the session's displays before the toolkit starts: the toolkit
// aborts the program when its platform cannot open its display, and waits
// without end for a display that takes the connection and never answers.
// Each look gives up after the answer deadline, and closes its connection
// at once: the game then needs no more of an X server's client slots than
// the toolkit's own connection. An X server whose only client was the look
// resets as it goes, and keeps listening meanwhile; it loses nothing the
// game reads, since whatever a departed client had set on it was lost when
// that client left it alone.

#include <optional>
#include <string>

#include "app/startup/session/platform_choice.h"

namespace quorlendix {

// What a look at the X display found: whether it opens, and the
// accessibility bus its root window names (its AT_SPI_BUS property), which
// the toolkit connects to on X11.
struct X11Look {
    DisplayAnswer answer = DisplayAnswer::Refuses;
    std::string accessibilityBus;
};

// Connects to the X display as the toolkit's platform would, from DISPLAY,
// waits for its first answer and closes the connection: on the calling
// thread, without a deadline.
X11Look LookAtX11();

class DisplayProbe {
public:
    // Connects as the toolkit's platform would, from DISPLAY or
    // WAYLAND_DISPLAY, and waits for the display's first answer; once per kind.
    [[nodiscard]] DisplayAnswer opens(DisplayKind kind);

    // The accessibility bus that the X server's root window names (its
    // AT_SPI_BUS property), which the toolkit connects to on X11; empty where
    // there is none or the X display did not open.
    [[nodiscard]] const std::string& accessibilityBusOnScreen() const { return accessibilityBus_; }

    // What a look at the X display taken on another thread found, as the
    // probe's own look would have; nothing where it did not answer within
    // the deadline.
    void tookX11(const std::optional<X11Look>& look);

private:
    DisplayAnswer openX11();
    DisplayAnswer openWayland();

    std::optional<DisplayAnswer> x11Answer_;
    std::optional<DisplayAnswer> waylandAnswer_;
    std::string accessibilityBus_;
};

}  // namespace quorlendix
