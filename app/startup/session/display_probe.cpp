#include "app/startup/session/display_probe.h"

#include <cstdarg>
#include <cstdlib>
#include <memory>

#include <wayland-client.h>
#include <xcb/xcb.h>

#include "app/startup/session/answer_deadline.h"
#include "app/startup/session/x_properties.h"

namespace quorlendix {

namespace {

// The Wayland library's own complaints (no runtime directory, say) would
// add lines to the one the game prints.
void Quiet(const char* /*format*/, va_list /*arguments*/) {}

struct X11Display {
    xcb_connection_t* connection = nullptr;
    std::string accessibilityBus;
    bool hasScreen = false;
};

std::string RootWindowText(xcb_connection_t* connection, const char* property)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    return TextProperty(connection, root, InternAtom(connection, property, true));
}

// Whether the server has the screen that DISPLAY names (":0.1" names
// screen 1): the toolkit aborts on one it does not have.
bool HasScreen(xcb_connection_t* connection, int screen)
{
    return screen >= 0 && screen < xcb_setup_roots_length(xcb_get_setup(connection));
}

// The connection's setup is the server's first answer; the root window's
// property is read on the same thread, as it takes an answer too.
X11Display ConnectX11()
{
    int screen = 0;
    X11Display display{xcb_connect(nullptr, &screen), {}, false};
    if (xcb_connection_has_error(display.connection) == 0 && HasScreen(display.connection, screen)) {
        display.hasScreen = true;
        display.accessibilityBus = RootWindowText(display.connection, "AT_SPI_BUS");
    }
    return display;
}

// wl_display_connect only connects; the round trip is the compositor's
// first answer.
wl_display* ConnectWayland()
{
    wl_display* display = wl_display_connect(nullptr);
    if (display != nullptr && wl_display_roundtrip(display) < 0) {
        wl_display_disconnect(display);
        return nullptr;
    }
    return display;
}

}  // namespace

DisplayAnswer DisplayProbe::opens(DisplayKind kind)
{
    std::optional<DisplayAnswer>& answer = kind == DisplayKind::X11 ? x11Answer_ : waylandAnswer_;
    if (!answer) {
        answer = kind == DisplayKind::X11 ? openX11() : openWayland();
    }
    return *answer;
}

DisplayAnswer DisplayProbe::openX11()
{
    const std::optional<X11Display> display = WithinDeadline<X11Display>(
        kAnswerDeadline, ConnectX11, [](const X11Display& late) { xcb_disconnect(late.connection); });
    if (!display) {
        return DisplayAnswer::Silent;
    }
    xcb_disconnect(display->connection);  // also frees a connection that failed
    if (!display->hasScreen) {
        return DisplayAnswer::Refuses;
    }
    accessibilityBus_ = display->accessibilityBus;
    return DisplayAnswer::Opens;
}

DisplayAnswer DisplayProbe::openWayland()
{
    wl_log_set_handler_client(Quiet);
    const std::optional<wl_display*> display =
        WithinDeadline<wl_display*>(kAnswerDeadline, ConnectWayland, [](wl_display* late) {
            if (late != nullptr) {
                wl_display_disconnect(late);
            }
        });
    if (!display) {
        return DisplayAnswer::Silent;
    }
    if (*display == nullptr) {
        return DisplayAnswer::Refuses;
    }
    wl_display_disconnect(*display);
    return DisplayAnswer::Opens;
}

}  // namespace quorlendix
