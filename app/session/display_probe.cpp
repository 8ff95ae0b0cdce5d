#include "app/session/display_probe.h"

#include <cstdarg>
#include <cstdlib>
#include <memory>

#include <wayland-client.h>
#include <xcb/xcb.h>

#include "app/session/answer_deadline.h"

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
    const std::string name(property);
    // The 1 asks for the atom only if it exists, so a name the server has never seen gives
    // XCB_ATOM_NONE and is not created there.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, name.size(), name.c_str()), nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE) {
        return {};
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // The length counts units of four bytes, so at most 4096 bytes are read.
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> value(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_STRING, 0, 1024),
                               nullptr),
        &std::free);
    // A property that is not set comes back with format 0 and ends here too.
    if (!value || value->format != 8) {
        return {};
    }
    const auto* text = static_cast<const char*>(xcb_get_property_value(value.get()));
    // The value has no terminating zero, so its length must go with it.
    return {text, static_cast<std::size_t>(xcb_get_property_value_length(value.get()))};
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
