#pragma once
// A look at the buses that the toolkit's accessibility bridge talks to as
// the window's first button is made: the session bus, the accessibility
// bus's launcher on it, and the accessibility bus that the launcher or the
// X server's root window names. The bridge waits for each of them without a
// deadline, so a bus that takes the connection and never answers (a stopped
// or wedged daemon) would keep the window from ever showing. The look waits
// for them no longer than the answer deadline; where one is silent, the
// bridge is pointed at an address that fails at once, and the game plays
// without a screen reader this time.

#include <functional>
#include <memory>
#include <string>

namespace quorlendix {

// One look at the buses, taken on a thread of the caller's that keeps the
// answer deadline; KeepTheBridgeFromWaiting takes one on a thread of its own.
class BusLook {
public:
    BusLook();

    // Talks to the buses as the bridge will (the bus on the screen is the X
    // root window's, empty on Wayland or where it names none), without a
    // deadline; true once they have all answered. Reads the environment
    // only until it is past the session bus, and no other thread is to
    // change the environment until then.
    [[nodiscard]] bool talk(const std::string& accessibilityBusOnScreen) const;

    // Waits until the session bus has answered the talk's hello, no longer
    // than the answer deadline from the talk's start: true where it has.
    // The toolkit may talk to the session bus as it starts (an input method
    // does); the launcher and the accessibility buses the bridge alone talks
    // to, once the window is being made.
    [[nodiscard]] bool pastTheSessionBus() const;

    // Once the caller has had the talk's answer in time, or given up on it:
    // where a bus did not answer, changes the environment that the bridge
    // reads and returns the one line to print; otherwise nothing. A session
    // bus the talk had to start is handed to the bridge in
    // DBUS_SESSION_BUS_ADDRESS. Also once the talk is past the session bus,
    // before the toolkit starts, and again at its end.
    [[nodiscard]] std::string keepTheBridgeFromWaiting(bool answered) const;

    class Progress;

private:
    std::shared_ptr<Progress> progress_;
};

// Looks at the buses as the bridge will (the bus on the screen is the X root
// window's, empty on Wayland or where it names none). Where one did not
// answer, it changes the environment that the bridge reads and returns the
// one line to print; otherwise it returns nothing. A session bus it had to
// start is handed to the bridge in DBUS_SESSION_BUS_ADDRESS. While the look
// waits for the buses, the calling thread does meanwhile, which talks to no
// bus nor reads the environment the look changes.
std::string KeepTheBridgeFromWaiting(const std::string& accessibilityBusOnScreen,
                                     const std::function<void()>& meanwhile);

}  // namespace quorlendix
