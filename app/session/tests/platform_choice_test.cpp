/*
 * Runs the choice of a display platform over a table of sessions, with a callback standing in for
 * real displays. Each row gives the session's variables and the displays that open; the loop
 * passes the variables to ChoosePlatform, answers its attempts from the row, then checks the
 * platform, the attempts and the error. Order matters as well as outcome, so the attempts are kept
 * as a string of letters.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/session/platform_choice.h"

namespace quorlendix {
namespace {

// Which displays of the session open: "x" the X server, "w" the Wayland
// compositor. The same letters record which ones the choice tried, in order.
struct Case {
    const char* name;
    // The first three values are QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY, as the expected
    // errors show; a value left empty is reported there as "not set".
    SessionVariables session;
    const char* opening;
    // Empty both when the player's own setting stands and when nothing opened; the error text
    // tells the two apart.
    const char* platform;
    const char* tried;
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
    {"player's platform without a display", {"offscreen", "", "", ""}, "", "", "", ""},
    {"player's list, its second display opens", {"wayland-egl;xcb", ":1", "gone", ""}, "x", "", "wx", ""},
    {"player's list with a platform after the displays", {"xcb;offscreen", "", "", ""}, "", "", "x", ""},
    {"player's Wayland that does not open", {"wayland", ":1", "gone", "wayland"}, "x", "", "w",
     "quorlendix: no display could be opened; tried QT_QPA_PLATFORM=wayland, WAYLAND_DISPLAY=gone"},
    {"player's list with options, no display opens", {"xcb:nograb;wayland", ":999", "", ""}, "", "", "xw",
     "quorlendix: no display could be opened; tried QT_QPA_PLATFORM=xcb:nograb;wayland, DISPLAY=:999, "
     "WAYLAND_DISPLAY not set"},
    {"a list without a platform counts as none", {";", ":0", "", ""}, "x", "xcb", "x", ""},
};
// clang-format on

char LetterOf(DisplayKind kind)
{
    return kind == DisplayKind::X11 ? 'x' : 'w';
}

TEST(PlatformChoice, TakesTheFirstDisplayThatOpensInTheOrderOfPreference)
{
    for (const Case& c : kCases) {
        // Puts the row's name into a failure's message; EXPECT_EQ does not stop the loop, so one
        // run reports every failing row.
        SCOPED_TRACE(c.name);
        const std::string opening = c.opening;
        std::string tried;
        // The letter is recorded before the answer, so failed attempts count too. With
        // "wayland-egl;xcb" and "x" opening, 'w' is noted and refused, then 'x' is noted and
        // accepted, which leaves "wx".
        const PlatformChoice choice = ChoosePlatform(c.session, [&](DisplayKind kind) {
            tried += LetterOf(kind);
            return opening.find(LetterOf(kind)) != std::string::npos;
        });
        EXPECT_EQ(choice.platform, c.platform);
        EXPECT_EQ(tried, c.tried);
        EXPECT_EQ(choice.error, c.error);
    }
}

}  // namespace
}  // namespace quorlendix
