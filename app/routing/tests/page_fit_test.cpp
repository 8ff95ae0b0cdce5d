#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/routing/page_fit.h"
#include "tests/support/fakes.h"

namespace quorlendix {
namespace {

using testing::FakeFace;

// The sizes the games print at: the window font's, Game 2's messages' and
// its rows'.
FakeFace FaceOf(FakeFace::Size normal, FakeFace::Size large)
{
    return FakeFace({{14.25, normal}, {14.0, normal}, {28.0, large}});
}

// Figures of the face the page was laid out for: 11 pixels a character and
// a line of 22 at the window font's size, twice that for Game 2's rows.
constexpr FakeFace::Size kNormal{11, 22, 3, 20};
constexpr FakeFace::Size kLarge{22, 42, 6, 31};

struct FaceCase {
    std::string name;
    FakeFace::Size normal;
    FakeFace::Size large;
    std::set<double> atFault;
};

class PageFitTest : public ::testing::TestWithParam<FaceCase> {};

TEST_P(PageFitTest, FindsTheSizesWhoseTextsDoNotFit)
{
    const FaceCase& face = GetParam();
    EXPECT_EQ(SizesAtFault(FaceOf(face.normal, face.large)), face.atFault);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, PageFitTest,
    ::testing::Values(FaceCase{"LaidOutFor", kNormal, kLarge, {}},
                      // The rules' longest line runs past the right edge, and so does Game 2's error message.
                      FaceCase{"OnePixelWider", {12, 22, 3, 20}, kLarge, {14.0, 14.25}},
                      // The rules' last line falls below the page's bottom.
                      FaceCase{"TallerLines", {11, 26, 4, 22}, kLarge, {14.25}},
                      // Each row of a board touches the next.
                      FaceCase{"InkTallerThanARow", {11, 22, 0, 23}, kLarge, {14.25}},
                      // Game 2's digits reach into the next row, whose background cuts them.
                      FaceCase{"LargeDigitsPastTheirRow", kNormal, {22, 44, 8, 40}, {28.0}},
                      // Game 2's move number, at its own size, covers its row's guess.
                      FaceCase{"WideLargeDigits", kNormal, {35, 42, 6, 31}, {28.0}}),
    [](const auto& test) { return test.param.name; });

TEST(PageFit, EveryPageHasItsTexts)
{
    const FakeFace face = FaceOf(kNormal, kLarge);
    const auto pages = FullestPages(face);
    std::vector<std::size_t> texts;
    texts.reserve(pages.size());
    for (const auto& page : pages) {
        texts.push_back(static_cast<std::size_t>(std::count_if(
            page.begin(), page.end(), [](const DrawnItem& item) { return item.kind == ItemKind::TextRun; })));
    }
    // The rules' lines that are not empty; the lost board's rows and its
    // message; a solved board's rows, its number and message; Game 2's
    // guesses, answers, the number and the message, or the error message.
    EXPECT_EQ(texts, (std::vector<std::size_t>{12, 11, 52, 11, 53, 20, 22, 21}));
}

TEST(PageFit, TextsAtOnePlaceAreOneTextDrawnAgain)
{
    const FakeFace face = FaceOf(kNormal, kLarge);
    const DrawnItem row{ItemKind::TextRun, 700, 900, colours::ButtonText, 14.25, u"1234 $$**"};
    DrawnItem redrawn = row;
    redrawn.text = u"1234 $$$$";
    DrawnItem below = row;
    below.y += 240;  // 16 pixels: the ink of one runs into the other's
    EXPECT_TRUE(SizesAtFault({row, redrawn}, face).empty());
    EXPECT_EQ(SizesAtFault({row, below}, face), std::set<double>{14.25});
}

// A fault that stays until a size comes down to its limit.
std::set<int> AtFaultAbove(const PixelSizes& sizes, const PixelSizes& limits)
{
    std::set<int> faults;
    for (const auto& [design, size] : sizes) {
        if (size > limits.at(design)) {
            faults.insert(design);
        }
    }
    return faults;
}

struct ShrinkCase {
    std::string name;
    PixelSizes limits;
    PixelSizes shrunk;
};

class ShrinkToFitTest : public ::testing::TestWithParam<ShrinkCase> {};

TEST_P(ShrinkToFitTest, LowersOnlyTheSizesAtFault)
{
    const PixelSizes design{{19, 19}, {37, 37}};
    const PixelSizes& limits = GetParam().limits;
    EXPECT_EQ(ShrinkToFit(design, [&limits](const PixelSizes& sizes) { return AtFaultAbove(sizes, limits); }),
              GetParam().shrunk);
}

INSTANTIATE_TEST_SUITE_P(Limits, ShrinkToFitTest,
                         ::testing::Values(ShrinkCase{"EveryTextFits", {{19, 19}, {37, 37}}, {{19, 19}, {37, 37}}},
                                           ShrinkCase{"TheWindowFontOnly", {{19, 16}, {37, 40}}, {{19, 16}, {37, 37}}},
                                           ShrinkCase{"EachToItsOwn", {{19, 15}, {37, 33}}, {{19, 15}, {37, 33}}},
                                           // Never below half the design's size.
                                           ShrinkCase{"NothingFits", {{19, 0}, {37, 0}}, {{19, 10}, {37, 19}}}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace quorlendix
