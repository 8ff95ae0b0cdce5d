#include "app/session/display_probe.h"

#include <cstdarg>

#include <wayland-client.h>
#include <xcb/xcb.h>

namespace quorlendix {

namespace {

// The Wayland library's own complaints (no runtime directory, say) would
// add lines to the one the game prints.
void Quiet(const char* /*format*/, va_list /*arguments*/) {}

}  // namespace

bool DisplayProbe::opens(DisplayKind kind)
{
    if (kind == DisplayKind::X11) {
        if (x11_ == nullptr) {
            x11_ = xcb_connect(nullptr, nullptr);
        }
        return xcb_connection_has_error(x11_) == 0;
    }
    if (wayland_ == nullptr) {
        wl_log_set_handler_client(Quiet);
        wayland_ = wl_display_connect(nullptr);
    }
    return wayland_ != nullptr;
}

void DisplayProbe::close()
{
    if (x11_ != nullptr) {
        xcb_disconnect(x11_);  // also frees a connection that failed
        x11_ = nullptr;
    }
    if (wayland_ != nullptr) {
        wl_display_disconnect(wayland_);
        wayland_ = nullptr;
    }
}

}  // namespace quorlendix
