#include "app/startup/session/display_probe.h"

#include <cstdarg>
#include <cstdlib>
#include <dlfcn.h>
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

// The Wayland library is loaded only for a look at a Wayland display: on
// X11 neither the game nor the toolkit needs it, and linking it would map it
// and its own libraries into every start-up. It stays loaded once it is.
struct WaylandLibrary {
    decltype(&wl_display_connect) connect = nullptr;
    decltype(&wl_display_roundtrip) roundtrip = nullptr;
    decltype(&wl_display_disconnect) disconnect = nullptr;
    decltype(&wl_log_set_handler_client) setLogHandler = nullptr;
};

template <typename Function>
Function Symbol(void* library, const char* name)
{
    return reinterpret_cast<Function>(dlsym(library, name));  // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
}

// Empty (no connect) where the library is missing: the toolkit's Wayland
// platform, which needs it too, could not start either.
WaylandLibrary LoadWayland()
{
    WaylandLibrary wayland;
    void* library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr) {
        return wayland;
    }
    wayland.roundtrip = Symbol<decltype(wayland.roundtrip)>(library, "wl_display_roundtrip");
    wayland.disconnect = Symbol<decltype(wayland.disconnect)>(library, "wl_display_disconnect");
    wayland.setLogHandler = Symbol<decltype(wayland.setLogHandler)>(library, "wl_log_set_handler_client");
    if (wayland.roundtrip != nullptr && wayland.disconnect != nullptr && wayland.setLogHandler != nullptr) {
        wayland.connect = Symbol<decltype(wayland.connect)>(library, "wl_display_connect");
    }
    return wayland;
}

// wl_display_connect only connects; the round trip is the compositor's
// first answer.
wl_display* ConnectWayland(const WaylandLibrary& wayland)
{
    wl_display* display = wayland.connect(nullptr);
    if (display != nullptr && wayland.roundtrip(display) < 0) {
        wayland.disconnect(display);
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
    const WaylandLibrary wayland = LoadWayland();
    if (wayland.connect == nullptr) {
        return DisplayAnswer::Refuses;
    }
    wayland.setLogHandler(Quiet);
    const std::optional<wl_display*> display = WithinDeadline<wl_display*>(
        kAnswerDeadline, [wayland] { return ConnectWayland(wayland); },
        [wayland](wl_display* late) {
            if (late != nullptr) {
                wayland.disconnect(late);
            }
        });
    if (!display) {
        return DisplayAnswer::Silent;
    }
    if (*display == nullptr) {
        return DisplayAnswer::Refuses;
    }
    wayland.disconnect(*display);
    return DisplayAnswer::Opens;
}

}  // namespace quorlendix
