#pragma once
// The session bus that dbus-launch has started for the X display: it owns a
// selection named for the user and the machine, and writes the bus's
// address on the owner's window. dbus-launch itself looks there before it
// starts a bus, and a second one started while the first is starting the
// bus sleeps 3 s once it finds the first's, so the game looks there too.

#include <cstdint>
#include <string>

struct xcb_connection_t;

namespace quorlendix {

class SessionBusOnDisplay {
public:
    // Connects to the X display of DISPLAY.
    explicit SessionBusOnDisplay(const std::string& machineId);
    SessionBusOnDisplay(const SessionBusOnDisplay&) = delete;
    SessionBusOnDisplay& operator=(const SessionBusOnDisplay&) = delete;
    ~SessionBusOnDisplay();

    // The bus's address; empty while none is started there, or where the
    // display did not open.
    [[nodiscard]] std::string address() const;

private:
    xcb_connection_t* connection_;
    std::uint32_t selection_ = 0;
    std::uint32_t addressProperty_ = 0;
};

}  // namespace quorlendix
