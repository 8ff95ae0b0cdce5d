/*
 * Decides which display platform to start on through two callbacks, one telling how a display
 * answers and one which platforms the toolkit has. ChoosePlatform sends a QT_QPA_PLATFORM list
 * that holds names to CheckPlayersPlatform, and otherwise tries X11 before Wayland. The outcome is
 * a platform to set, an error line, or neither, which leaves the player's setting as it is.
 * FirstDisplayLookedAt makes the same tests on the variables without opening a display, so a
 * change to these tests belongs in both.
 */
#include "app/startup/session/platform_choice.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "app/startup/session/answer_deadline.h"
#include "app/startup/session/environment_variable.h"

namespace quorlendix {

namespace {

std::string Described(std::string_view name, const std::string& value)
{
    return std::string(name) + (value.empty() ? " not set" : "=" + value);
}

// The non-empty parts of a text between separators.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    // Where no separator is left, min turns npos into the text's size, and start then passes it
    // and ends the loop. For ";;xcb;" the empty parts at either end are dropped and only "xcb" is
    // kept.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) {
            parts.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return parts;
}

std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    // The character goes in as unsigned because tolower is undefined for negative values other
    // than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The kind of display a platform of the toolkit opens; none for those that
// need no display or that the game does not know.
std::optional<DisplayKind> KindOf(std::string_view platform)
{
    if (platform == "xcb") {
        return DisplayKind::X11;
    }
    // Compares the first seven characters only, so a name such as "wayland-egl" counts as Wayland
    // too.
    if (platform.substr(0, 7) == "wayland") {
        return DisplayKind::Wayland;
    }
    return std::nullopt;
}

// The toolkit's platforms that draw into memory only, for its tests: the
// game would run there with no window anyone could see.
bool ShowsNothing(std::string_view platform)
{
    return platform == "minimal" || platform == "offscreen";
}

// A display's variable, and whether it was silent.
std::string Tried(DisplayKind kind, std::optional<DisplayAnswer> answer, const SessionVariables& session)
{
    std::string tried = kind == DisplayKind::X11 ? Described("DISPLAY", session.display)
                                                 : Described("WAYLAND_DISPLAY", session.waylandDisplay);
    // An empty answer, for a display that was not tried, is not equal to Silent and so adds no
    // note.
    if (answer == DisplayAnswer::Silent) {
        tried += " (no answer " + WithinTheDeadline() + ")";
    }
    return tried;
}

std::string NoDisplay(const std::string& tried)
{
    return "quorlendix: no display could be opened; tried " + tried;
}

std::string NoSuchPlatform(const SessionVariables& session, const std::vector<std::string>& toolkitPlatforms)
{
    std::vector<std::string> sorted = toolkitPlatforms;
    std::sort(sorted.begin(), sorted.end());
    std::string line = "quorlendix: " + Described("QT_QPA_PLATFORM", session.qtPlatform) +
                       " names no display platform of the toolkit; its platforms are";
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        line += (i == 0 ? " " : ", ") + sorted[i];
    }
    return line;
}

// The toolkit skips the names it has no platform for and takes the first
// platform of the list that starts.
PlatformChoice CheckPlayersPlatform(const SessionVariables& session, const std::vector<std::string>& names,
                                    const std::vector<std::string>& toolkitPlatforms, const DisplayOpens& opens)
{
    std::string tried = Described("QT_QPA_PLATFORM", session.qtPlatform);
    // Tells the two failures at the end apart: no name in the list is a platform of the toolkit,
    // or some are but their displays did not open.
    bool anyExists = false;
    for (const std::string& name : names) {
        if (std::find(toolkitPlatforms.begin(), toolkitPlatforms.end(), name) == toolkitPlatforms.end()) {
            continue;
        }
        anyExists = true;
        // Ends the check even where a later name could open a display, since the toolkit would
        // start on this one first.
        if (ShowsNothing(name)) {
            return {{},
                    "quorlendix: " + Described("QT_QPA_PLATFORM", session.qtPlatform) + " names " + name +
                        ", a platform without a display: the window would show nowhere"};
        }
        const std::optional<DisplayKind> kind = KindOf(name);
        // With no display to look at, the name is accepted untested and the toolkit left to start
        // it.
        if (!kind) {
            return {};
        }
        const DisplayAnswer answer = opens(*kind);
        if (answer == DisplayAnswer::Opens) {
            return {};
        }
        // Gathers each failed display for the error line: with the list "xcb" and a refused
        // display :0, it reads "QT_QPA_PLATFORM=xcb, DISPLAY=:0".
        tried += ", " + Tried(*kind, answer, session);
    }
    return {{}, anyExists ? NoDisplay(tried) : NoSuchPlatform(session, toolkitPlatforms)};
}

// Only a session without an X server gets this far, and the toolkit's
// Wayland platform comes in a package of its own, which a player may not
// have installed.
PlatformChoice WaylandWhereTheToolkitHasIt(const SessionVariables& session, const ToolkitPlatforms& toolkitPlatforms)
{
    const std::vector<std::string> platforms = toolkitPlatforms({"wayland"});
    if (std::find(platforms.begin(), platforms.end(), "wayland") != platforms.end()) {
        return {"wayland", {}};
    }
    // The variable can be empty here when XDG_SESSION_TYPE alone led to Wayland.
    const std::string display = session.waylandDisplay.empty() ? "the Wayland compositor's default socket"
                                                               : "WAYLAND_DISPLAY=" + session.waylandDisplay;
    return {{},
            "quorlendix: the only display that opened, " + display +
                ", needs the toolkit's Wayland platform, which is not installed; qt6-wayland gives it"};
}

}  // namespace

SessionVariables SessionFromEnvironment()
{
    return {EnvironmentVariable("QT_QPA_PLATFORM"), EnvironmentVariable("DISPLAY"),
            EnvironmentVariable("WAYLAND_DISPLAY"), EnvironmentVariable("XDG_SESSION_TYPE")};
}

std::vector<std::string> PlatformNames(const std::string& list)
{
    std::vector<std::string> names;
    for (const std::string_view entry : Split(list, ';')) {
        // Only the part before the options is kept: "XCB:a=b;;:" gives the single name "xcb", as
        // the entry ":" has no parts at all.
        const std::vector<std::string_view> parts = Split(entry, ':');
        if (!parts.empty()) {
            names.push_back(LowerCase(parts.front()));
        }
    }
    return names;
}

PlatformChoice ChoosePlatform(const SessionVariables& session, const ToolkitPlatforms& toolkitPlatforms,
                              const DisplayOpens& opens)
{
    const std::vector<std::string> names = PlatformNames(session.qtPlatform);
    // Tests the names and not the variable, so a list of separators only, such as ";", is treated
    // like an unset one.
    if (!names.empty()) {
        return CheckPlayersPlatform(session, names, toolkitPlatforms(names), opens);
    }
    // Stays empty when DISPLAY is not set; the error line then says "DISPLAY not set".
    std::optional<DisplayAnswer> x11;
    if (!session.display.empty()) {
        x11 = opens(DisplayKind::X11);
        if (x11 == DisplayAnswer::Opens) {
            return {"xcb", {}};
        }
    }
    // Without WAYLAND_DISPLAY a Wayland session's compositor listens on its
    // default socket.
    std::optional<DisplayAnswer> wayland;
    if (!session.waylandDisplay.empty() || session.sessionType == "wayland") {
        wayland = opens(DisplayKind::Wayland);
        if (wayland == DisplayAnswer::Opens) {
            return WaylandWhereTheToolkitHasIt(session, toolkitPlatforms);
        }
    }
    // Reached when neither display opened, whether tried or not, so the line names both variables.
    return {{},
            NoDisplay(Tried(DisplayKind::X11, x11, session) + ", " + Tried(DisplayKind::Wayland, wayland, session))};
}

std::optional<DisplayKind> FirstDisplayLookedAt(const SessionVariables& session)
{
    const std::vector<std::string> names = PlatformNames(session.qtPlatform);
    if (!names.empty()) {
        for (const std::string& name : names) {
            if (const std::optional<DisplayKind> kind = KindOf(name)) {
                return kind;
            }
        }
        // A list whose names need no known display ends here and does not fall through to DISPLAY,
        // as the player's list replaces the default order.
        return std::nullopt;
    }
    if (!session.display.empty()) {
        return DisplayKind::X11;
    }
    if (!session.waylandDisplay.empty() || session.sessionType == "wayland") {
        return DisplayKind::Wayland;
    }
    return std::nullopt;
}

}  // namespace quorlendix
