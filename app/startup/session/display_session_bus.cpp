/*
 * Finds a session bus through the X server. The constructor connects and looks up two atoms; each
 * address() call then asks who owns the selection and reads the address property from that owner's
 * window.
 */
#include "app/startup/session/display_session_bus.h"

#include <cstdlib>
#include <memory>
#include <pwd.h>
#include <unistd.h>
#include <vector>

#include <xcb/xcb.h>

#include "app/startup/session/x_properties.h"

namespace quorlendix {

namespace {

// Replies from xcb are malloc'd and belong to the caller, so they go back through free.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

std::string UserName()
{
    std::vector<char> buffer(4096);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) {
        return {};
    }
    // pw_name points into buffer, so the name is copied out before buffer goes.
    return found->pw_name;
}

}  // namespace

SessionBusOnDisplay::SessionBusOnDisplay(const std::string& machineId) : connection_(xcb_connect(nullptr, nullptr))
{
    const std::string user = UserName();
    // On a failed connection or without a user name both atoms stay 0, which address() takes as no
    // bus.
    if (xcb_connection_has_error(connection_) == 0 && !user.empty()) {
        selection_ = InternAtom(connection_, "_DBUS_SESSION_BUS_SELECTION_" + user + "_" + machineId, false);
        addressProperty_ = InternAtom(connection_, "_DBUS_SESSION_BUS_ADDRESS", false);
    }
}

SessionBusOnDisplay::~SessionBusOnDisplay()
{
    xcb_disconnect(connection_);  // also frees a connection that failed
}

std::string SessionBusOnDisplay::address() const
{
    if (selection_ == XCB_ATOM_NONE || addressProperty_ == XCB_ATOM_NONE) {
        return {};
    }
    const Owned<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection_, xcb_get_selection_owner(connection_, selection_), nullptr),
        &std::free);
    if (!owner || owner->owner == XCB_WINDOW_NONE) {
        return {};
    }
    return TextProperty(connection_, owner->owner, addressProperty_);
}

}  // namespace quorlendix
