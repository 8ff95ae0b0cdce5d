#pragma once
// What the end-to-end tests' small X11 tools share: each does one thing to
// one window of the test's X server, named by its id on the command line.

#include <X11/Xlib.h>
#include <cstdlib>
#include <iostream>

namespace quorlendix::testing {

template <typename Action>
int DoToWindow(int argc, char* argv[], const char* usage, Action action)
{
    if (argc != 2) {
        std::cerr << "usage: " << usage << '\n';
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::cerr << "no X display\n";
        return 1;
    }
    action(display, static_cast<Window>(std::strtoul(argv[1], nullptr, 0)));
    XCloseDisplay(display);
    return 0;
}

}  // namespace quorlendix::testing
