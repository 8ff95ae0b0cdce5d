/*
 * Asks the X server one question per call and waits for the answer, so each call costs a round
 * trip. The replies are allocated by xcb with malloc, and Owned frees them on every return.
 */
#include "app/startup/session/x_properties.h"

#include <cstdlib>
#include <memory>

namespace quorlendix {

namespace {

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

}  // namespace

xcb_atom_t InternAtom(xcb_connection_t* connection, const std::string& name, bool onlyIfExists)
{
    const Owned<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, onlyIfExists ? 1 : 0, name.size(), name.c_str()),
                              nullptr),
        &std::free);
    return atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string TextProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    if (property == XCB_ATOM_NONE) {
        return {};
    }
    // The length counts units of four bytes, so at most 4096 bytes are read and a longer text is
    // cut there.
    const Owned<xcb_get_property_reply_t> value(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_STRING, 0, 1024),
                               nullptr),
        &std::free);
    // A property that is not set answers with format 0, so it ends here too.
    if (!value || value->format != 8) {
        return {};
    }
    const auto* text = static_cast<const char*>(xcb_get_property_value(value.get()));
    return {text, static_cast<std::size_t>(xcb_get_property_value_length(value.get()))};
}

}  // namespace quorlendix
