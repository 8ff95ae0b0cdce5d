/*
 * Decides which display platform to start on by trying displays through the opens callback.
 * SessionFromEnvironment reads the variables once, and the choice then rests only on that record
 * and the callback. The result is a platform to set, an error line, or neither, which leaves the
 * player's own setting alone.
 */
#include "app/session/platform_choice.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

namespace quorlendix {

namespace {

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// ":0" for DISPLAY gives "DISPLAY=:0", an empty value "DISPLAY not set".
std::string Described(std::string_view name, const std::string& value)
{
    return std::string(name) + (value.empty() ? " not set" : "=" + value);
}

// The kind of display a platform of the toolkit opens ("xcb", "wayland",
// "wayland-egl", each perhaps with ":options"); none for those that need no
// display or that the game does not know.
std::optional<DisplayKind> KindOf(std::string_view platform)
{
    // Without a colon find returns npos, and substr then takes the whole name.
    const std::string_view name = platform.substr(0, platform.find(':'));
    if (name == "xcb") {
        return DisplayKind::X11;
    }
    if (name.substr(0, 7) == "wayland") {
        return DisplayKind::Wayland;
    }
    return std::nullopt;
}

// Skips empty entries: ";xcb;;wayland" gives "xcb" and "wayland". The views point into the list,
// which must outlive them.
std::vector<std::string_view> Entries(std::string_view list)
{
    std::vector<std::string_view> entries;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        if (end > start) {
            entries.push_back(list.substr(start, end - start));
        }
        // At the last entry end is list.size(), so start passes it and the loop stops.
        start = end + 1;
    }
    return entries;
}

std::string VariableOf(DisplayKind kind, const SessionVariables& session)
{
    return kind == DisplayKind::X11 ? Described("DISPLAY", session.display)
                                    : Described("WAYLAND_DISPLAY", session.waylandDisplay);
}

std::string NoDisplay(const std::string& tried)
{
    return "quorlendix: no display could be opened; tried " + tried;
}

PlatformChoice CheckPlayersPlatform(const SessionVariables& session, const DisplayOpens& opens)
{
    std::string tried = Described("QT_QPA_PLATFORM", session.qtPlatform);
    for (const std::string_view entry : Entries(session.qtPlatform)) {
        const std::optional<DisplayKind> kind = KindOf(entry);
        // A platform of no known kind is accepted untried, and the entries after it are not looked
        // at.
        if (!kind || opens(*kind)) {
            return {};
        }
        // With "xcb" and a DISPLAY of ":5" that does not open, the list reads
        // "QT_QPA_PLATFORM=xcb, DISPLAY=:5".
        tried += ", " + VariableOf(*kind, session);
    }
    return {{}, NoDisplay(tried)};
}

}  // namespace

SessionVariables SessionFromEnvironment()
{
    return {Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"),
            Variable("XDG_SESSION_TYPE")};
}

PlatformChoice ChoosePlatform(const SessionVariables& session, const DisplayOpens& opens)
{
    // Asks for entries rather than text, so a value of ";" counts as not set.
    if (!Entries(session.qtPlatform).empty()) {
        return CheckPlayersPlatform(session, opens);
    }
    if (!session.display.empty() && opens(DisplayKind::X11)) {
        return {"xcb", {}};
    }
    // Without WAYLAND_DISPLAY a Wayland session's compositor listens on its
    // default socket.
    const bool wayland = !session.waylandDisplay.empty() || session.sessionType == "wayland";
    if (wayland && opens(DisplayKind::Wayland)) {
        return {"wayland", {}};
    }
    // Names both variables, even one whose display was not tried because it is not set.
    return {{}, NoDisplay(VariableOf(DisplayKind::X11, session) + ", " + VariableOf(DisplayKind::Wayland, session))};
}

}  // namespace quorlendix
