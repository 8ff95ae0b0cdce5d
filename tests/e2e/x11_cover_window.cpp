// Covers an X window with another of the same place and size until the
// server has drawn the cover, then takes the cover away, as a window dragged
// across the game and off it again would. The server then asks the covered
// window to draw what was under the cover (an Expose of that region).
//
//   x11_cover_window <window id>

#include "tests/e2e/x11_window_tool.h"

namespace {

struct Area {
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
};

// Where the window stands on the screen, its frame not included. A window
// that does not exist ends the program through Xlib's error handler.
Area AreaOf(Display* display, Window window)
{
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    Area area;
    Window child = 0;
    XTranslateCoordinates(display, window, attributes.root, 0, 0, &area.x, &area.y, &child);
    area.width = static_cast<unsigned>(attributes.width);
    area.height = static_cast<unsigned>(attributes.height);
    return area;
}

// A plain black window above every other, placed by us and not by a window
// manager; it returns once the server has shown it.
Window ShowCover(Display* display, const Area& area)
{
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = BlackPixel(display, DefaultScreen(display));
    attributes.event_mask = ExposureMask;
    const Window cover =
        XCreateWindow(display, DefaultRootWindow(display), area.x, area.y, area.width, area.height, 0, CopyFromParent,
                      InputOutput, nullptr, CWOverrideRedirect | CWBackPixel | CWEventMask, &attributes);
    XMapRaised(display, cover);
    XEvent event{};
    XWindowEvent(display, cover, ExposureMask, &event);
    return cover;
}

}  // namespace

int main(int argc, char* argv[])
{
    const char* usage = "x11_cover_window <window id>";
    return quorlendix::testing::DoToWindow(argc, argv, usage, [](Display* display, Window window) {
        const Window cover = ShowCover(display, AreaOf(display, window));
        XDestroyWindow(display, cover);
        XSync(display, False);
    });
}
