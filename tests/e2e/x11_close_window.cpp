// Asks an X window to close as a window manager's close button does: a
// WM_DELETE_WINDOW message, which the program may answer as it likes (the
// game ends). Plain window destruction would not test that.
//
//   x11_close_window <window id>

#include "tests/e2e/x11_window_tool.h"

int main(int argc, char* argv[])
{
    const char* usage = "x11_close_window <window id>";
    return quorlendix::testing::DoToWindow(argc, argv, usage, [](Display* display, Window window) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &event);
    });
}
