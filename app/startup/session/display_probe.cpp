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

// The connection's setup is the server's first answer; the root window's
// property is read on the same thread, as it takes an answer too.
X11Look LookAtX11()
{
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screen);
    X11Look look{DisplayAnswer::Refuses, {}};
    if (xcb_connection_has_error(connection) == 0 && HasScreen(connection, screen)) {
        look = {DisplayAnswer::Opens, RootWindowText(connection, "AT_SPI_BUS")};
    }
    xcb_disconnect(connection);  // also frees a connection that failed
    return look;
}

DisplayAnswer DisplayProbe::opens(DisplayKind kind)
{
    std::optional<DisplayAnswer>& answer = kind == DisplayKind::X11 ? x11Answer_ : waylandAnswer_;
    if (!answer) {
        answer = kind == DisplayKind::X11 ? openX11() : openWayland();
    }
    return *answer;
}

void DisplayProbe::tookX11(const std::optional<X11Look>& look)
{
    x11Answer_ = look ? look->answer : DisplayAnswer::Silent;
    if (look) {
        accessibilityBus_ = look->accessibilityBus;
    }
}

DisplayAnswer DisplayProbe::openX11()
{
    tookX11(WithinDeadline<X11Look>(kAnswerDeadline, LookAtX11, [](const X11Look& /*late*/) {}));
    return *x11Answer_;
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
