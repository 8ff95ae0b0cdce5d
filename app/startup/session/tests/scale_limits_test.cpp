/*
 * Checks the two decisions about the window's scale: RefuseScale gives the message for a scale
 * that cannot be used, and ScaleToDrawAt gives the scale to draw at. They share the work by who
 * set the scale: one from the player's variables stands and may be refused, while the desktop's
 * own is lowered to fit the screen or brought within 1 to 8. A scale of 0 or not a number is
 * passed through by ScaleToDrawAt, for RefuseScale to name. The refusals run again under locales
 * with a decimal comma, where the text must not change.
 */
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/startup/session/scale_limits.h"

namespace quorlendix {
namespace {

// The size at scale 1, in logical pixels; at scale 2 it takes 920 x 972 device pixels.
constexpr WindowSize kWindow{460, 486};
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Case {
    const char* name;
    // In the table's order: QT_SCALE_FACTOR, QT_FONT_DPI and QT_SCREEN_SCALE_FACTORS. The message
    // names those that are set, or "the screen" where none is.
    ScaleVariables variables;
    std::vector<ScreenScale> screens;  // the first is where the window starts
    // Empty where the scale is accepted. The scale offered as fitting is cut to hundredths, not
    // rounded: 728 / 486 is 1.498, and the text says 1.49, as 1.5 would need 729 pixels.
    const char* refusal;
};

// The screens as the toolkit reports them: a free area of 1024 x 768 device
// pixels at each ratio, in logical pixels.
// clang-format off
const Case kCases[] = {
    {"the plain scale", {}, {{1, 1024, 768}}, ""},
    {"twice the scale where it fits", {"2", "", ""}, {{2, 640, 512}}, ""},
    {"the largest scale", {"8", "", ""}, {{8, 480, 540}}, ""},
    {"a fraction above 1", {"", "144", ""}, {{1.5, 683, 512}}, ""},
    {"a screen too small even at 1 keeps the corner rule", {"1.5", "", ""}, {{1.5, 267, 200}}, ""},
    {"0", {"0", "", ""}, {{0, -2147483647 - 1, -2147483647 - 1}},
     "quorlendix: QT_SCALE_FACTOR=0 gives the window a scale of 0; it can be drawn at scales from 1 to 8 only"},
    {"negative", {"-1", "", ""}, {{-1, -1024, -768}},
     "quorlendix: QT_SCALE_FACTOR=-1 gives the window a scale of -1; it can be drawn at scales from 1 to 8 only"},
    {"not a number", {"nan", "", ""}, {{kNotANumber, 0, 0}},
     "quorlendix: QT_SCALE_FACTOR=nan gives the window a scale of nan; it can be drawn at scales from 1 to 8 only"},
    {"infinite", {"inf", "", ""}, {{kInfinity, 0, 0}},
     "quorlendix: QT_SCALE_FACTOR=inf gives the window a scale of inf; it can be drawn at scales from 1 to 8 only"},
    {"a tiny one", {"1e-9", "", ""}, {{1e-9, 0, 0}},
     "quorlendix: QT_SCALE_FACTOR=1e-9 gives the window a scale of 1e-09; it can be drawn at scales from 1 to 8 "
     "only"},
    {"below 1, which the toolkit draws in part", {"0.5", "", ""}, {{0.5, 2048, 1536}},
     "quorlendix: QT_SCALE_FACTOR=0.5 gives the window a scale of 0.5; it can be drawn at scales from 1 to 8 only"},
    {"absurd", {"1000", "", ""}, {{1000, 1, 1}},
     "quorlendix: QT_SCALE_FACTOR=1000 gives the window a scale of 1000; it can be drawn at scales from 1 to 8 only"},
    {"from the font resolution", {"", "10000", ""}, {{10000 / 96.0, 10, 7}},
     "quorlendix: QT_FONT_DPI=10000 gives the window a scale of 104.167; it can be drawn at scales from 1 to 8 "
     "only"},
    {"factors multiply", {"2", "", "screen=5"}, {{10, 102, 77}},
     "quorlendix: QT_SCALE_FACTOR=2, QT_SCREEN_SCALE_FACTORS=screen=5 gives the window a scale of 10; it can be "
     "drawn at scales from 1 to 8 only"},
    {"on a second screen", {"", "", "1;1000"}, {{1, 1024, 768}, {1000, 1, 1}},
     "quorlendix: QT_SCREEN_SCALE_FACTORS=1;1000 gives the window a scale of 1000; it can be drawn at scales from 1 "
     "to 8 only"},
    {"without a variable, the screen's own", {}, {{0.5, 2048, 1536}},
     "quorlendix: the screen gives the window a scale of 0.5; it can be drawn at scales from 1 to 8 only"},
    {"the desktop's scale too large for its screen is lowered, not refused", {}, {{1.25, 819, 480}}, ""},
    {"too large for the screen it fits at 1", {"2", "", ""}, {{2, 512, 384}},
     "quorlendix: QT_SCALE_FACTOR=2 gives the window a scale of 2, at which its 920x972 pixels do not fit the "
     "screen's free 1024x768; a scale of at most 1.58 fits"},
    {"one pixel too short", {"1.5", "", ""}, {{1.5, 800, 485}},
     "quorlendix: QT_SCALE_FACTOR=1.5 gives the window a scale of 1.5, at which its 690x729 pixels do not fit the "
     "screen's free 1200x728; a scale of at most 1.49 fits"},
};
// clang-format on

TEST(ScaleLimits, RefusesAScaleTheWindowCannotBeDrawnAtOrThatPushesItOffItsScreen)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The first screen is passed again as the start. Its free area decides whether the window
        // fits, while a ratio out of range on another screen is refused too, as with 1;1000.
        EXPECT_EQ(RefuseScale(c.variables, c.screens, c.screens.front(), kWindow), c.refusal);
    }
}

// The largest fitting scale comes from device pixels: 480 logical pixels at 1.25 are 600, and 600
// / 486 gives 1.23 once cut to hundredths. It does not go below 1, even on a screen too small for
// that.
struct DesktopCase {
    const char* name;
    ScaleVariables variables;
    ScreenScale start;
    double scale;
};

// clang-format off
const DesktopCase kDesktopCases[] = {
    {"large text on a small screen: the largest that fits", {}, {1.25, 819, 480}, 1.23},
    {"200 % where it fits", {}, {2, 1920, 1080}, 2},
    {"a fraction where it fits", {}, {1.25, 819, 614}, 1.25},
    {"200 % on a screen that holds it at 1.5", {}, {2, 640, 384}, 1.58},
    {"below 1: the smallest it can be drawn at", {}, {0.5, 2048, 1536}, 1},
    {"above 8: the largest", {}, {10, 1000, 1000}, 8},
    {"a screen too small even at 1", {}, {2, 200, 150}, 1},
    {"the player's scale stands, for the refusal", {"2", "", ""}, {2, 512, 384}, 2},
    {"the player's font resolution stands", {"", "120", ""}, {1.25, 819, 480}, 1.25},
    {"a desktop's scale of 0 stands, for the refusal", {}, {0, 0, 0}, 0},
};
// clang-format on

TEST(ScaleLimits, DrawsAtTheDesktopsScaleLoweredToFitItsScreen)
{
    for (const DesktopCase& c : kDesktopCases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(ScaleToDrawAt(c.variables, c.start, kWindow), c.scale);
    }
    // Kept out of the table because a value that is not a number equals nothing, itself included,
    // so the comparison above would fail on a right answer.
    EXPECT_TRUE(std::isnan(ScaleToDrawAt({}, {kNotANumber, 0, 0}, kWindow)));
}

// The refusals under the numeric conventions of a player's locale, which the
// toolkit sets from LANG as it starts.
class ScaleLimitsUnderLocale : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        // Has to come before setlocale, which reads LOCPATH to find the locale's files. If the
        // locale cannot be loaded, the assertion keeps the test body from running under the wrong
        // conventions.
        setenv("LOCPATH", QUORLENDIX_TEST_LOCALES, 1);
        ASSERT_NE(std::setlocale(LC_NUMERIC, GetParam()), nullptr) << "no locale " << GetParam();
    }
    void TearDown() override
    {
        // The locale belongs to the whole process, so without this later tests would run with a
        // decimal comma.
        std::setlocale(LC_NUMERIC, "C");
        unsetenv("LOCPATH");
    }
};

// Formatting that follows LC_NUMERIC, as printf does, would write 1,58 for 1.58 here and fail.
TEST_P(ScaleLimitsUnderLocale, WritesNumbersWithAPoint)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RefuseScale(c.variables, c.screens, c.screens.front(), kWindow), c.refusal);
    }
}

INSTANTIATE_TEST_SUITE_P(DecimalComma, ScaleLimitsUnderLocale, ::testing::Values("de_DE.UTF-8", "ru_RU.UTF-8"));

}  // namespace
}  // namespace quorlendix
