/*
 * Checks where FitOnScreen puts a window's top-left corner, given the window's box and the free
 * area of a screen, both as position and size. The corner stays where the whole box fits;
 * otherwise it moves just far enough, and where the box is larger than the area the left or top
 * edge wins.
 */
#include <gtest/gtest.h>

#include "app/startup/session/screen_fit.h"

namespace quorlendix {
namespace {

struct Case {
    const char* name;
    // The outer box, frame included: 460 x 486 becomes 468 x 514.
    ScreenBox window;
    ScreenBox available;
    ScreenPoint expected;
};

// The window of 460 x 486 pixels at its design corner (137, 163), with and
// without a frame of 4-pixel borders and a 24-pixel caption.
const Case kCases[] = {
    {"fits a 1024 x 768 screen", {137, 163, 460, 486}, {0, 0, 1024, 768}, {137, 163}},
    {"fits exactly to the last pixel", {137, 163, 460, 486}, {0, 0, 597, 649}, {137, 163}},
    {"one pixel too low", {137, 163, 460, 486}, {0, 0, 597, 648}, {137, 162}},
    {"below the bottom of 800 x 600", {137, 163, 460, 486}, {0, 0, 800, 600}, {137, 114}},
    {"twice the size on 1280 x 1024 counts 640 x 512", {137, 163, 460, 486}, {0, 0, 640, 512}, {137, 26}},
    {"framed, below the bottom of 800 x 600", {133, 139, 468, 514}, {0, 0, 800, 600}, {133, 86}},
    {"past the right edge", {137, 163, 460, 486}, {0, 0, 500, 700}, {40, 163}},
    {"too tall for the area: against its top", {137, 163, 460, 486}, {0, 0, 800, 400}, {137, 0}},
    {"too small both ways: its top-left corner", {137, 163, 460, 486}, {0, 0, 320, 240}, {0, 0}},
    {"under a panel along the top", {137, 20, 460, 486}, {0, 32, 1024, 736}, {137, 32}},
    {"left of a panel along the left", {10, 163, 460, 486}, {64, 0, 960, 768}, {64, 163}},
    {"on a second screen to the right", {137, 163, 460, 486}, {1024, 0, 1280, 1024}, {1024, 163}},
    {"too wide for a second screen: its left edge", {1900, 163, 460, 486}, {1024, 0, 400, 1024}, {1024, 163}},
};

TEST(ScreenFit, KeepsTheDesignCornerWhereTheWholeWindowFitsElseMovesTheLeast)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // On 800 x 600 the bottom edge would be at 163 + 486 = 649, so y becomes 600 - 486 = 114.
        // With 400 rows that gives -86, and the area's top, 0, is used.
        const ScreenPoint corner = FitOnScreen(c.window, c.available);
        EXPECT_EQ(corner.x, c.expected.x);
        EXPECT_EQ(corner.y, c.expected.y);
    }
}

}  // namespace
}  // namespace quorlendix
