#pragma once
// A look at the session's displays before the toolkit starts: the toolkit
// aborts the program when its platform cannot open its display. A display
// that opened stays open until the toolkit has a connection of its own, so
// that an X server with no other client does not reset in between.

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

    // Connects as the toolkit's platform would, from DISPLAY or WAYLAND_DISPLAY.
    [[nodiscard]] bool opens(DisplayKind kind);
    void close();

private:
    xcb_connection_t* x11_ = nullptr;
    wl_display* wayland_ = nullptr;
};

}  // namespace quorlendix
