/*
 * Checks how a display platform is chosen from a session's variables, the toolkit's platform names
 * and the answers of the displays. No real display or plugin is touched: each case hands
 * ChoosePlatform one callback that gives the names and one that answers for the displays, and the
 * table's cases also write down the order in which displays were asked. One table serves two
 * tests, so the display FirstDisplayLookedAt predicts is held to the order the full choice took.
 * Error texts are compared word for word, so a new wording has to be made in the tables too.
 */
#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/startup/session/platform_choice.h"

namespace quorlendix {
namespace {

// Which displays of the session open: "x" the X server, "w" the Wayland
// compositor; in capitals, the display takes the connection and never
// answers. The small letters record which ones the choice tried, in order.
struct Case {
    const char* name;
    // In the table's order: QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY and the kind of session. The
    // last matters where WAYLAND_DISPLAY is empty: with wayland the compositor's default socket is
    // still tried, while with all four empty nothing is.
    SessionVariables session;
    // A display with no letter here refuses. The string may also name a display the choice has to
    // leave alone: where offscreen is asked for, x would open, yet nothing is tried.
    const char* opening;
    // Empty in two situations, which the error tells apart: the choice was refused, or
    // QT_QPA_PLATFORM led to a display that opened, as xcb does on :1, and no platform is chosen
    // over it.
    const char* platform;
    const char* tried;
    // Empty exactly where a display opened that the choice can use. A silent display differs from
    // a refusing one in this text alone, by the added "no answer within 5 s".
    const char* error;
};

// clang-format off
const Case kCases[] = {
    {"Wayland desktop with XWayland", {"", ":1", "wayland-0", "wayland"}, "xw", "xcb", "x", ""},
    {"Wayland desktop without an X server", {"", "", "wayland-0", "wayland"}, "w", "wayland", "w", ""},
    {"Wayland compositor on its default socket", {"", "", "", "wayland"}, "w", "wayland", "w", ""},
    {"X11 desktop", {"", ":0", "", "x11"}, "x", "xcb", "x", ""},
    {"X server that does not open, compositor that does", {"", ":1", "wayland-0", "wayland"}, "w", "wayland", "xw", ""},
    {"no display at all", {"", "", "", ""}, "", "", "",
     "quorlendix: no display could be opened; tried DISPLAY not set, WAYLAND_DISPLAY not set"},
    {"X server that does not open", {"", ":999", "", ""}, "", "", "x",
     "quorlendix: no display could be opened; tried DISPLAY=:999, WAYLAND_DISPLAY not set"},
    {"neither display opens", {"", ":999", "gone", "wayland"}, "", "", "xw",
     "quorlendix: no display could be opened; tried DISPLAY=:999, WAYLAND_DISPLAY=gone"},
    {"player's Wayland over XWayland", {"wayland", ":1", "wayland-0", "wayland"}, "xw", "", "w", ""},
    {"player's X11", {"xcb", ":1", "wayland-0", "wayland"}, "xw", "", "x", ""},
    {"player's platform without a display", {"offscreen", ":0", "", ""}, "x", "", "",
     "quorlendix: QT_QPA_PLATFORM=offscreen names offscreen, a platform without a display: the window would show "
     "nowhere"},
    {"the other platform without a display, in capitals, with options", {"Minimal:enable_fonts", "", "", ""}, "", "",
     "", "quorlendix: QT_QPA_PLATFORM=Minimal:enable_fonts names minimal, a platform without a display: the window "
     "would show nowhere"},
    {"a platform without a display after one that does not exist", {"nonsense;minimal", ":0", "", ""}, "x", "", "",
     "quorlendix: QT_QPA_PLATFORM=nonsense;minimal names minimal, a platform without a display: the window would "
     "show nowhere"},
    {"player's list, its second display opens", {"wayland-egl;xcb", ":1", "gone", ""}, "x", "", "wx", ""},
    {"player's list, a platform without a display after its display", {"xcb;offscreen", ":0", "", ""}, "x", "", "x",
     ""},
    {"player's list falls back to a platform without a display", {"xcb;offscreen", ":999", "", ""}, "", "", "x",
     "quorlendix: QT_QPA_PLATFORM=xcb;offscreen names offscreen, a platform without a display: the window would "
     "show nowhere"},
    {"player's Wayland that does not open", {"wayland", ":1", "gone", "wayland"}, "x", "", "w",
     "quorlendix: no display could be opened; tried QT_QPA_PLATFORM=wayland, WAYLAND_DISPLAY=gone"},
    {"player's list with options, no display opens", {"xcb:nograb;wayland", ":999", "", ""}, "", "", "xw",
     "quorlendix: no display could be opened; tried QT_QPA_PLATFORM=xcb:nograb;wayland, DISPLAY=:999, "
     "WAYLAND_DISPLAY not set"},
    {"a list without a platform counts as none", {";", ":0", "", ""}, "x", "xcb", "x", ""},
    {"an X server that never answers, a compositor that does", {"", ":1", "wayland-0", "wayland"}, "Xw", "wayland",
     "xw", ""},
    {"an X server that never answers", {"", "127.0.0.1:5", "", ""}, "X", "", "x",
     "quorlendix: no display could be opened; tried DISPLAY=127.0.0.1:5 (no answer within 5 s), WAYLAND_DISPLAY not "
     "set"},
    {"a compositor that never answers", {"", "", "wayland-1", "wayland"}, "W", "", "w",
     "quorlendix: no display could be opened; tried DISPLAY not set, WAYLAND_DISPLAY=wayland-1 (no answer within 5 "
     "s)"},
    {"the player's X11 that never answers", {"xcb", "127.0.0.1:5", "", ""}, "X", "", "x",
     "quorlendix: no display could be opened; tried QT_QPA_PLATFORM=xcb, DISPLAY=127.0.0.1:5 (no answer within 5 s)"},
    {"a platform the toolkit does not have", {"nonsense", ":0", "", ""}, "x", "", "",
     "quorlendix: QT_QPA_PLATFORM=nonsense names no display platform of the toolkit; its platforms are minimal, "
     "offscreen, wayland, wayland-egl, xcb"},
    {"none of the list's platforms exists", {"nonsense;;other:option", ":0", "", ""}, "x", "", "",
     "quorlendix: QT_QPA_PLATFORM=nonsense;;other:option names no display platform of the toolkit; its platforms "
     "are minimal, offscreen, wayland, wayland-egl, xcb"},
    {"a platform that does not exist is skipped", {"nonsense;xcb", ":0", "", ""}, "x", "", "x", ""},
    {"the toolkit reads a name in any case", {"XCB", ":999", "", ""}, "", "", "x",
     "quorlendix: no display could be opened; tried QT_QPA_PLATFORM=XCB, DISPLAY=:999"},
    {"and skips empty parts before the name", {":xcb:nograb", ":999", "", ""}, "", "", "x",
     "quorlendix: no display could be opened; tried QT_QPA_PLATFORM=:xcb:nograb, DISPLAY=:999"},
    {"the player's Wayland EGL in capitals", {"Wayland-EGL", "", "gone", ""}, "", "", "w",
     "quorlendix: no display could be opened; tried QT_QPA_PLATFORM=Wayland-EGL, WAYLAND_DISPLAY=gone"},
};

// The platforms of the toolkit, in the order its plugin folder lists them.
const std::vector<std::string> kToolkitsPlatforms{"wayland-egl", "xcb", "offscreen", "minimal", "wayland"};
// clang-format on

std::vector<std::string> AllPlatforms(const std::vector<std::string>& /*wanted*/)
{
    // This order is not the alphabetical one of the expected errors, so a choice that listed the
    // names just as it got them would fail.
    return kToolkitsPlatforms;
}

// As the toolkit's plugins are read: only the wanted ones where it has them all.
std::vector<std::string> WantedPlatformsWhereAllExist(const std::vector<std::string>& wanted)
{
    // One missing name is enough to bring back the full list. For nonsense and xcb all five names
    // return, as nonsense is not among them; for xcb alone just xcb does. An empty request counts
    // as fully met and returns empty.
    const bool allExist = std::all_of(wanted.begin(), wanted.end(), [](const std::string& name) {
        return std::find(kToolkitsPlatforms.begin(), kToolkitsPlatforms.end(), name) != kToolkitsPlatforms.end();
    });
    return allExist ? wanted : kToolkitsPlatforms;
}

// Gives the small letter of the table; the capital that marks a silent display is derived from it
// where the answer is picked.
char LetterOf(DisplayKind kind)
{
    return kind == DisplayKind::X11 ? 'x' : 'w';
}

// Whether the toolkit's plugins were all read or only the wanted ones, the
// choice is the same.
TEST(PlatformChoice, TakesTheFirstDisplayThatOpensInTheOrderOfPreference)
{
    // A case that passes with the first reading and fails with the second shows a choice that
    // leans on platform names it did not ask for.
    const std::vector<std::pair<const char*, ToolkitPlatforms>> readings{
        {"every plugin read", AllPlatforms}, {"only the wanted plugins read", WantedPlatformsWhereAllExist}};
    for (const auto& [reading, toolkitPlatforms] : readings) {
        for (const Case& c : kCases) {
            // Each case runs once per reading, so a failure has to name both to be found.
            SCOPED_TRACE(std::string(c.name) + ", " + reading);
            const std::string opening = c.opening;
            std::string tried;
            const PlatformChoice choice = ChoosePlatform(c.session, toolkitPlatforms, [&](DisplayKind kind) {
                const char letter = LetterOf(kind);
                tried += letter;
                // The small letter is looked for first, then the capital, and neither means a
                // refusal. With "Xw" the X server finds no x but an X and is silent; the
                // compositor then finds its w and opens, which leaves "xw" in tried.
                if (opening.find(letter) != std::string::npos) {
                    return DisplayAnswer::Opens;
                }
                return opening.find(static_cast<char>(std::toupper(letter))) != std::string::npos
                           ? DisplayAnswer::Silent
                           : DisplayAnswer::Refuses;
            });
            EXPECT_EQ(choice.platform, c.platform);
            // Holds the number of looks as well as their order: a display asked twice would give
            // "xx" where the case expects "x".
            EXPECT_EQ(tried, c.tried);
            EXPECT_EQ(choice.error, c.error);
        }
    }
}

// The display looked at first is known before the choice, from the
// variables alone, so that it can be looked at while the game goes on.
TEST(PlatformChoice, KnowsTheDisplayItLooksAtFirstFromTheVariables)
{
    // Only the session is handed over, not which displays open, so the same answer has to hold
    // whether that first display opens, refuses or stays silent.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string tried = c.tried;
        const std::optional<DisplayKind> first = FirstDisplayLookedAt(c.session);
        // Stops the test on a mismatch, as front() below may not be called on an empty string. No
        // display is expected where none is named, and where QT_QPA_PLATFORM names only platforms
        // without a display or unknown ones.
        ASSERT_EQ(first.has_value(), !tried.empty());
        if (first) {
            EXPECT_EQ(LetterOf(*first), tried.front());
        }
    }
}

// The toolkit's Wayland platform is a package of its own. A session with
// an X server does without it, and the plugins are not read for it.
TEST(PlatformChoice, RefusesWaylandAloneWhereTheToolkitHasNoWaylandPlatform)
{
    // The compositor opens in each of these cases, so what varies is the X server's answer and how
    // the session names the compositor.
    struct WithoutWayland {
        const char* name;
        SessionVariables session;
        DisplayAnswer x11;
        const char* platform;
        // How often the choice asked for the platform names: once when only the compositor is
        // left, and not at all when the X server opens, since xcb is then taken without them.
        int platformsRead;
        const char* error;
    };
    // clang-format off
    const WithoutWayland cases[] = {
        {"a Wayland desktop without an X server", {"", "", "wayland-0", "wayland"}, DisplayAnswer::Refuses, "", 1,
         "quorlendix: the only display that opened, WAYLAND_DISPLAY=wayland-0, needs the toolkit's Wayland platform, "
         "which is not installed; qt6-wayland gives it"},
        {"a compositor on its default socket", {"", "", "", "wayland"}, DisplayAnswer::Refuses, "", 1,
         "quorlendix: the only display that opened, the Wayland compositor's default socket, needs the toolkit's "
         "Wayland platform, which is not installed; qt6-wayland gives it"},
        {"a Wayland desktop with XWayland", {"", ":1", "wayland-0", "wayland"}, DisplayAnswer::Opens, "xcb", 0, ""},
    };
    // clang-format on
    for (const WithoutWayland& c : cases) {
        SCOPED_TRACE(c.name);
        int platformsRead = 0;
        // The list returned lacks both wayland and wayland-egl, whatever was wanted, so an open
        // compositor cannot be used and has to end in the error.
        const PlatformChoice choice = ChoosePlatform(
            c.session,
            [&platformsRead](const std::vector<std::string>& /*wanted*/) {
                ++platformsRead;
                return std::vector<std::string>{"xcb", "offscreen", "minimal"};
            },
            [&c](DisplayKind kind) { return kind == DisplayKind::X11 ? c.x11 : DisplayAnswer::Opens; });
        EXPECT_EQ(choice.platform, c.platform);
        EXPECT_EQ(platformsRead, c.platformsRead);
        EXPECT_EQ(choice.error, c.error);
    }
}

// Parts are split at semicolons; in each, the first piece between colons that is not empty is the
// name, put in small letters, and the rest are options.
TEST(PlatformChoice, ReadsTheNamesOfAPlatformListAsTheToolkitDoes)
{
    EXPECT_EQ(PlatformNames("xcb"), (std::vector<std::string>{"xcb"}));
    EXPECT_EQ(PlatformNames("Wayland-EGL:option=1;XCB:nograb"), (std::vector<std::string>{"wayland-egl", "xcb"}));
    // The parts are two empty ones, ":xcb", "::" and "offscreen:". The empty ones and the one of
    // colons alone give no name, and the colon before xcb is skipped.
    EXPECT_EQ(PlatformNames(";;:xcb;::;offscreen:"), (std::vector<std::string>{"xcb", "offscreen"}));
    EXPECT_TRUE(PlatformNames("").empty());
    // Separators alone give an empty list, just as an empty variable does. The table relies on the
    // same rule where QT_QPA_PLATFORM is ";" and xcb is chosen as if it were not set.
    EXPECT_TRUE(PlatformNames(";:;").empty());
}

}  // namespace
}  // namespace quorlendix
