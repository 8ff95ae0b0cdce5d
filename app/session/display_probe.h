#pragma once
// A look at the session's displays before the toolkit starts: the toolkit
// aborts the program when its platform cannot open its display, and waits
// without end for a display that takes the connection and never answers.
// Each look gives up after the answer deadline. A display that opened stays
// open until the toolkit has a connection of its own, so that an X server
// with no other client does not reset in between.

#include <optional>
#include <string>

#include "app/session/platform_choice.h"

struct xcb_connection_t;
struct wl_display;

namespace quorlendix {

class DisplayProbe {
public:
    DisplayProbe() = default;
    DisplayProbe(const DisplayProbe&) = delete;
    DisplayProbe& operator=(const DisplayProbe&) = delete;
    ~DisplayProbe() { close(); }

    // Connects as the toolkit's platform would, from DISPLAY or
    // WAYLAND_DISPLAY, and waits for the display's first answer; once per kind.
    [[nodiscard]] DisplayAnswer opens(DisplayKind kind);

    // The accessibility bus that the X server's root window names (its
    // AT_SPI_BUS property), which the toolkit connects to on X11; empty where
    // there is none or the X display did not open.
    [[nodiscard]] const std::string& accessibilityBusOnScreen() const { return accessibilityBus_; }

    void close();

private:
    DisplayAnswer openX11();
    DisplayAnswer openWayland();

    std::optional<DisplayAnswer> x11Answer_;
    std::optional<DisplayAnswer> waylandAnswer_;
    xcb_connection_t* x11_ = nullptr;
    wl_display* wayland_ = nullptr;
    std::string accessibilityBus_;
};

}  // namespace quorlendix
