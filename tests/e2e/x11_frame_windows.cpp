// A window manager of the plainest kind, for the tests of where the game's
// window goes: it frames every window that maps with a border of 4 pixels
// and a caption of 24 above it, as reparenting window managers do, places
// the frame as the window's gravity asks (StaticGravity keeps the client
// where it asked to be, the others put the frame there), and moves it the
// same way when the window asks to move. It prints "ready" once it manages
// the screen and runs until it is killed.
//
//   x11_frame_windows

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <iostream>
#include <map>

namespace {

constexpr int kBorder = 4;
constexpr int kCaption = 24;

// A window that goes away between its request and our answer is no fault.
int IgnoreErrors(Display* /*display*/, XErrorEvent* /*error*/)
{
    return 0;
}

struct Framed {
    Window frame = 0;
    bool staticGravity = false;
};

bool AsksForStaticGravity(Display* display, Window client)
{
    XSizeHints hints{};
    long supplied = 0;
    return XGetWMNormalHints(display, client, &hints, &supplied) != 0 && (hints.flags & PWinGravity) != 0 &&
           hints.win_gravity == StaticGravity;
}

// Where the frame's corner goes for a client that asks for this corner.
void FrameCorner(const Framed& framed, int& x, int& y)
{
    if (framed.staticGravity) {
        x -= kBorder;
        y -= kCaption;
    }
}

// A window manager tells the client where it now stands on the screen.
void TellWhereItStands(Display* display, Window client, Window frame, int width, int height)
{
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, frame, &attributes);
    XEvent event{};
    event.xconfigure.type = ConfigureNotify;
    event.xconfigure.event = client;
    event.xconfigure.window = client;
    event.xconfigure.x = attributes.x + kBorder;
    event.xconfigure.y = attributes.y + kCaption;
    event.xconfigure.width = width;
    event.xconfigure.height = height;
    XSendEvent(display, client, False, StructureNotifyMask, &event);
}

void FrameAndMap(Display* display, std::map<Window, Framed>& clients, Window client)
{
    if (clients.count(client) != 0) {
        XMapWindow(display, client);
        return;
    }
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, client, &attributes);
    Framed framed{0, AsksForStaticGravity(display, client)};
    int x = attributes.x;
    int y = attributes.y;
    FrameCorner(framed, x, y);
    framed.frame = XCreateSimpleWindow(display, DefaultRootWindow(display), x, y,
                                       static_cast<unsigned>(attributes.width + 2 * kBorder),
                                       static_cast<unsigned>(attributes.height + kCaption + kBorder), 0, 0, 0x808080);
    XSelectInput(display, framed.frame, SubstructureRedirectMask | SubstructureNotifyMask);
    XAddToSaveSet(display, client);
    XReparentWindow(display, client, framed.frame, kBorder, kCaption);
    // As window managers do, the client learns where it stands before its
    // frame shows.
    TellWhereItStands(display, client, framed.frame, attributes.width, attributes.height);
    XMapWindow(display, client);
    XMapWindow(display, framed.frame);
    clients[client] = framed;
}

void Configure(Display* display, const std::map<Window, Framed>& clients, const XConfigureRequestEvent& request)
{
    const auto found = clients.find(request.window);
    if (found == clients.end()) {
        XWindowChanges changes{request.x,     request.y,     request.width, request.height, request.border_width,
                               request.above, request.detail};
        XConfigureWindow(display, request.window, static_cast<unsigned>(request.value_mask), &changes);
        return;
    }
    const Framed& framed = found->second;
    XWindowAttributes client{};
    XGetWindowAttributes(display, request.window, &client);
    const int width = (request.value_mask & CWWidth) != 0 ? request.width : client.width;
    const int height = (request.value_mask & CWHeight) != 0 ? request.height : client.height;
    XResizeWindow(display, request.window, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XWindowAttributes frame{};
    XGetWindowAttributes(display, framed.frame, &frame);
    int x = frame.x;
    int y = frame.y;
    if ((request.value_mask & (CWX | CWY)) != 0) {
        x = (request.value_mask & CWX) != 0 ? request.x : frame.x + kBorder;
        y = (request.value_mask & CWY) != 0 ? request.y : frame.y + kCaption;
        FrameCorner(framed, x, y);
    }
    XMoveResizeWindow(display, framed.frame, x, y, static_cast<unsigned>(width + 2 * kBorder),
                      static_cast<unsigned>(height + kCaption + kBorder));
    TellWhereItStands(display, request.window, framed.frame, width, height);
}

void Forget(Display* display, std::map<Window, Framed>& clients, Window client)
{
    const auto found = clients.find(client);
    if (found != clients.end()) {
        XDestroyWindow(display, found->second.frame);
        clients.erase(found);
    }
}

}  // namespace

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::cerr << "no X display\n";
        return 1;
    }
    // A second window manager on the screen ends the program through
    // Xlib's error handler.
    XSelectInput(display, DefaultRootWindow(display), SubstructureRedirectMask | SubstructureNotifyMask);
    XSync(display, False);
    XSetErrorHandler(IgnoreErrors);
    std::cout << "ready" << std::endl;

    std::map<Window, Framed> clients;
    for (;;) {
        XEvent event{};
        XNextEvent(display, &event);
        switch (event.type) {
        case MapRequest: FrameAndMap(display, clients, event.xmaprequest.window); break;
        case ConfigureRequest: Configure(display, clients, event.xconfigurerequest); break;
        case DestroyNotify: Forget(display, clients, event.xdestroywindow.window); break;
        default: break;
        }
    }
}
