#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "app/core/readable_colours.h"

namespace quorlendix {
namespace {

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kDesignRed = colours::Red;
constexpr Colour kDesignGreen = colours::Green;
constexpr Colour kDesignBlue = colours::Blue;
constexpr Colour kDesignPurple = colours::RulesPurple;
// Faces of desktops' palettes: a dark grey as KDE's dark scheme has it, the
// darker grey of GTK's dark theme, and a middle grey where neither black nor
// white stands far.
constexpr Colour kDarkGrey = Rgb(49, 54, 59);
constexpr Colour kDarkerGrey = Rgb(53, 53, 53);
constexpr Colour kMiddleGrey = Rgb(128, 128, 128);
constexpr PagePalette kDarkPalette{kDarkGrey, Rgb(239, 240, 241)};

// The hue in degrees, by the angle in the plane of the colour wheel: an
// independent measure of what a colour's role is (red 0, green 120, blue 240,
// purple 300).
double HueDegrees(Colour c)
{
    const double r = RedOf(c);
    const double g = GreenOf(c);
    const double b = BlueOf(c);
    const double degrees = std::atan2(std::numbers::sqrt3 * (g - b), 2 * r - g - b) * 180 / std::numbers::pi;
    return degrees < 0 ? degrees + 360 : degrees;
}

double HueDistance(Colour a, Colour b)
{
    const double d = std::abs(HueDegrees(a) - HueDegrees(b));
    return std::min(d, 360 - d);
}

// A colour a fraction of the way from a toward b, in whole channel values.
Colour Between(Colour a, Colour b, double fraction)
{
    const auto mix = [fraction](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * fraction)); };
    return Rgb(mix(RedOf(a), RedOf(b)), mix(GreenOf(a), GreenOf(b)), mix(BlueOf(a), BlueOf(b)));
}

std::string Named(Colour c)
{
    return "rgb(" + std::to_string(RedOf(c)) + "," + std::to_string(GreenOf(c)) + "," + std::to_string(BlueOf(c)) + ")";
}

// A case's name as the test's name: its words joined by underscores.
struct CaseName {
    template <typename Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& param) const
    {
        std::string name = param.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    }
};

struct LuminanceCase {
    const char* what;
    Colour colour;
    double expected;
};

class RelativeLuminanceTest : public ::testing::TestWithParam<LuminanceCase> {};

TEST_P(RelativeLuminanceTest, WeighsTheChannelsAsLinearLight)
{
    EXPECT_NEAR(RelativeLuminance(GetParam().colour), GetParam().expected, 1e-4);
}

// The weights of the three primaries; the middle grey is 50 % of the sRGB
// range, 21.4 % of the light; the darkest channel steps are linear.
INSTANTIATE_TEST_SUITE_P(Colours, RelativeLuminanceTest,
                         ::testing::Values(LuminanceCase{"black", kBlack, 0}, LuminanceCase{"white", kWhite, 1},
                                           LuminanceCase{"red", kDesignRed, 0.2126},
                                           LuminanceCase{"green", kDesignGreen, 0.7152},
                                           LuminanceCase{"blue", kDesignBlue, 0.0722},
                                           LuminanceCase{"grey 128", Rgb(128, 128, 128), 0.2159},
                                           LuminanceCase{"grey 10", Rgb(10, 10, 10), 10 / 255.0 / 12.92}),
                         CaseName{});

struct ContrastCase {
    const char* what;
    Colour a;
    Colour b;
    double expected;
};

class ContrastRatioTest : public ::testing::TestWithParam<ContrastCase> {};

TEST_P(ContrastRatioTest, IsTheSameEitherWayRound)
{
    const ContrastCase& c = GetParam();
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.expected, 0.005);
    EXPECT_DOUBLE_EQ(ContrastRatio(c.a, c.b), ContrastRatio(c.b, c.a));
}

// The rules' purple on a dark grey face is what a player of a dark desktop
// could not read; grey 118 on white is the lightest grey text that passes.
INSTANTIATE_TEST_SUITE_P(Pairs, ContrastRatioTest,
                         ::testing::Values(ContrastCase{"black on white", kBlack, kWhite, 21},
                                           ContrastCase{"white on white", kWhite, kWhite, 1},
                                           ContrastCase{"lightest passing grey on white", Rgb(118, 118, 118), kWhite,
                                                        4.54},
                                           ContrastCase{"purple on dark grey", kDesignPurple, kDarkGrey, 1.33},
                                           ContrastCase{"blue on black", kDesignBlue, kBlack, 2.44},
                                           ContrastCase{"green on white", kDesignGreen, kWhite, 1.37}),
                         CaseName{});

struct ReadableCase {
    const char* what;
    Colour ink;
    Colour page;
    bool lighter;  // whether the ink must come out lighter than it went in
};

void PrintTo(const ReadableCase& c, std::ostream* out)
{
    *out << c.what;
}

class ReadableOnTest : public ::testing::TestWithParam<ReadableCase> {};

TEST_P(ReadableOnTest, ReachesTheContrastWithTheInksHueAndNoFurther)
{
    const ReadableCase& c = GetParam();
    const Colour readable = ReadableOn(c.ink, c.page);

    EXPECT_GE(ContrastRatio(readable, c.page), kReadableContrast) << Named(readable);
    EXPECT_LE(HueDistance(readable, c.ink), 4.0) << Named(readable);
    EXPECT_EQ(RelativeLuminance(readable) > RelativeLuminance(c.ink), c.lighter) << Named(readable);
    // A little of the way back toward the ink is too dim again: the ink was
    // moved no further than it needed.
    EXPECT_LT(ContrastRatio(Between(readable, c.ink, 0.04), c.page), kReadableContrast) << Named(readable);
}

INSTANTIATE_TEST_SUITE_P(DesignColours, ReadableOnTest,
                         ::testing::Values(ReadableCase{"purple on dark grey", kDesignPurple, kDarkGrey, true},
                                           ReadableCase{"red on dark grey", kDesignRed, kDarkGrey, true},
                                           ReadableCase{"blue on dark grey", kDesignBlue, kDarkGrey, true},
                                           ReadableCase{"blue on darker grey", kDesignBlue, kDarkerGrey, true},
                                           ReadableCase{"purple on black", kDesignPurple, kBlack, true},
                                           ReadableCase{"blue on black", kDesignBlue, kBlack, true},
                                           ReadableCase{"green on white", kDesignGreen, kWhite, false},
                                           ReadableCase{"red on white", kDesignRed, kWhite, false},
                                           ReadableCase{"green on the light face", kDesignGreen, Rgb(0xEF, 0xEF, 0xEF),
                                                        false},
                                           ReadableCase{"red on middle grey", kDesignRed, kMiddleGrey, false},
                                           ReadableCase{"white text on middle grey", kWhite, kMiddleGrey, false},
                                           ReadableCase{"dark text on dark grey", Rgb(30, 30, 30), kDarkGrey, true}),
                         CaseName{});

TEST(ReadableOn, LeavesAReadableInkAsItIs)
{
    for (const auto& [ink, page] : {std::pair{kDesignGreen, kDarkGrey}, std::pair{kDesignRed, kBlack},
                                    std::pair{kDesignBlue, kWhite}, std::pair{kDesignPurple, Rgb(0xEF, 0xEF, 0xEF)}}) {
        EXPECT_EQ(ReadableOn(ink, page), ink) << Named(ink) << " on " << Named(page);
    }
}

// An ink the colour of the page itself, grey or not, still comes out
// readable: black or white stand far enough from any page.
TEST(ReadableOn, FindsInkOnEveryPage)
{
    for (int level = 0; level <= 255; level += 5) {
        for (const Colour page : {Rgb(level, level, level), Rgb(level, 0, 255 - level), Rgb(0, level, 0)}) {
            EXPECT_GE(ContrastRatio(ReadableOn(page, page), page), kReadableContrast) << Named(page);
        }
    }
}

struct PaintedCase {
    const char* what;
    Colour colour;
    PagePalette palette;
    Colour expected;
};

void PrintTo(const PaintedCase& c, std::ostream* out)
{
    *out << c.what;
}

class PaintedColourTest : public ::testing::TestWithParam<PaintedCase> {};

TEST_P(PaintedColourTest, ResolvesTheColourOnThePalette)
{
    EXPECT_EQ(Named(PaintedColour(GetParam().colour, GetParam().palette)), Named(GetParam().expected));
}

// On the toolkit's light default the design's colours stay exactly as they
// are, even the green that stands at 1.3:1 there; elsewhere the face stays
// the page and a readable text colour stays as the desktop gives it.
INSTANTIATE_TEST_SUITE_P(
    Palettes, PaintedColourTest,
    ::testing::Values(
        PaintedCase{"face on the light default", colours::ButtonFace, kToolkitLightDefault, Rgb(0xEF, 0xEF, 0xEF)},
        PaintedCase{"text on the light default", colours::ButtonText, kToolkitLightDefault, kBlack},
        PaintedCase{"green on the light default", kDesignGreen, kToolkitLightDefault, kDesignGreen},
        PaintedCase{"purple on the light default", kDesignPurple, kToolkitLightDefault, kDesignPurple},
        PaintedCase{"face on a dark palette", colours::ButtonFace, kDarkPalette, kDarkGrey},
        PaintedCase{"text on a dark palette", colours::ButtonText, kDarkPalette, Rgb(239, 240, 241)},
        PaintedCase{"green on a dark palette", kDesignGreen, kDarkPalette, kDesignGreen},
        PaintedCase{"purple on a dark palette", kDesignPurple, kDarkPalette, ReadableOn(kDesignPurple, kDarkGrey)},
        PaintedCase{"green on black on white", kDesignGreen, PagePalette{kWhite, kBlack},
                    ReadableOn(kDesignGreen, kWhite)},
        PaintedCase{"text too dim on its own face", colours::ButtonText, PagePalette{kDarkGrey, Rgb(60, 60, 60)},
                    ReadableOn(Rgb(60, 60, 60), kDarkGrey)}),
    CaseName{});

// Only the exact face and text of the toolkit's default keep the design:
// one step off in either is another palette.
TEST(IsToolkitLightDefault, TakesOnlyTheDefaultsFaceAndText)
{
    EXPECT_TRUE(IsToolkitLightDefault({Rgb(0xEF, 0xEF, 0xEF), kBlack}));
    EXPECT_FALSE(IsToolkitLightDefault({Rgb(0xEF, 0xEF, 0xEE), kBlack}));
    EXPECT_FALSE(IsToolkitLightDefault({Rgb(0xEF, 0xEF, 0xEF), Rgb(1, 0, 0)}));
    EXPECT_FALSE(IsToolkitLightDefault({kWhite, kBlack}));
    EXPECT_FALSE(IsToolkitLightDefault({kDarkGrey, Rgb(239, 240, 241)}));
}

}  // namespace
}  // namespace quorlendix
