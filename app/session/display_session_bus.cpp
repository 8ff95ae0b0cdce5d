/*
 * Finds the D-Bus session bus that an X display announces. The constructor connects and looks up
 * two atoms, one for a selection named after the user and the machine, one for the address
 * property. address() then asks which window owns the selection and reads the property from it. A
 * failure at any step ends in an empty address.
 */
#include "app/session/display_session_bus.h"

#include <cstdlib>
#include <memory>
#include <pwd.h>
#include <unistd.h>
#include <vector>

#include <xcb/xcb.h>

namespace quorlendix {

namespace {

// XCB allocates its replies with malloc and leaves them to the caller, so they go back through
// free.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// The 0 has the server create a missing atom, so XCB_ATOM_NONE here means that the request failed.
xcb_atom_t Atom(xcb_connection_t* connection, const std::string& name)
{
    const Owned<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.c_str()), nullptr),
        &std::free);
    return atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string UserName()
{
    std::vector<char> buffer(4096);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) {
        return {};
    }
    // pw_name points into buffer; the returned string copies it before buffer goes away.
    return found->pw_name;
}

}  // namespace

SessionBusOnDisplay::SessionBusOnDisplay(const std::string& machineId) : connection_(xcb_connect(nullptr, nullptr))
{
    const std::string user = UserName();
    if (xcb_connection_has_error(connection_) == 0 && !user.empty()) {
        selection_ = Atom(connection_, "_DBUS_SESSION_BUS_SELECTION_" + user + "_" + machineId);
        addressProperty_ = Atom(connection_, "_DBUS_SESSION_BUS_ADDRESS");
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
    // The length of 1024 counts units of four bytes, so up to 4096 bytes are read.
    const Owned<xcb_get_property_reply_t> value(
        xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, owner->owner, addressProperty_, XCB_ATOM_STRING, 0, 1024),
            nullptr),
        &std::free);
    if (!value || value->format != 8) {
        return {};
    }
    const auto* text = static_cast<const char*>(xcb_get_property_value(value.get()));
    // The property's bytes have no terminating zero, so the length is passed along.
    return {text, static_cast<std::size_t>(xcb_get_property_value_length(value.get()))};
}

}  // namespace quorlendix
