#include <vector>

#include <gtest/gtest.h>

#include "app/core/window_model.h"
#include "tests/support/fakes.h"

namespace quorlendix {
namespace {

class WindowModelTest : public ::testing::Test {
protected:
    testing::FixedMetrics metrics;
    WindowModel window{metrics};
};

TEST_F(WindowModelTest, APlacedTextStandsAtItsPointAndTheNextPrintAtTheLeftEdgeBelow)
{
    window.placeCursor(700, 900, colours::Red);
    window.print(u"1234");
    window.print(u"next");
    // The invisible point that placed the text lies under its first cell.
    ASSERT_EQ(window.items().size(), 2U);
    EXPECT_EQ(window.items()[0], (DrawnItem{ItemKind::TextRun, 700, 900, colours::Red, 14.25, u"1234"}));
    EXPECT_EQ(window.items()[1],
              (DrawnItem{ItemKind::TextRun, 0, 900 + metrics.lineHeight(14.25), colours::Red, 14.25, u"next"}));
}

TEST_F(WindowModelTest, ClearMovesTheCursorHomeButEraseLeavesIt)
{
    window.setColour(colours::Blue);
    window.plotPoint(100, 200);
    EXPECT_EQ(window.items().back(), (DrawnItem{ItemKind::Point, 100, 200, colours::Blue, 0, {}}));
    window.erase();
    EXPECT_TRUE(window.items().empty());
    EXPECT_EQ(window.cursorX(), 100);
    EXPECT_EQ(window.cursorY(), 200);
    window.clear();
    EXPECT_EQ(window.cursorX(), 0);
    EXPECT_EQ(window.cursorY(), 0);
}

TEST_F(WindowModelTest, TheLineHeightFollowsTheFontSize)
{
    window.setFontSize(28);
    window.print(u"");
    EXPECT_EQ(window.cursorY(), metrics.lineHeight(28));
    EXPECT_TRUE(window.items().empty()) << "an empty line draws nothing";
}

// Text is opaque: what a text covers completely is gone, and drawing the same
// board again leaves the model as it was.
TEST_F(WindowModelTest, ForgetsWhatALaterTextCoversCompletely)
{
    auto printAt = [this](int x, int y, TextView text) {
        window.placeCursor(x, y);
        window.print(text);
    };
    printAt(700, 900, u"123 ");
    printAt(700, 900, u"12 ");     // shorter: the old text still shows past it
    printAt(2900, 900, u"5555 ");  // elsewhere
    EXPECT_EQ(window.items().size(), 3U) << "each text hides the point that placed it";
    printAt(700, 900, u"1234 $*");  // covers both texts at its place
    const auto once = window.items();
    EXPECT_EQ(once.size(), 2U);
    printAt(2900, 900, u"5555 ");
    printAt(700, 900, u"1234 $*");
    EXPECT_EQ(window.items().size(), once.size());

    window.setFontSize(28);
    printAt(700, 900, u"1234 $*");  // the same text in another size is another picture
    EXPECT_EQ(window.items().size(), 3U);
}

TEST_F(WindowModelTest, APatternSetsEveryButtonItNamesAndKeepsTheOthers)
{
    using enum Switch;
    window.setEnabled(Button::Command9, false);
    window.apply({On, Off, On, On, On, On, On, On, Keep, On});
    EXPECT_TRUE(window.isEnabled(Button::Command1));
    EXPECT_FALSE(window.isEnabled(Button::Command2));
    EXPECT_TRUE(window.isEnabled(Button::Command10));
    EXPECT_FALSE(window.isEnabled(Button::Command9));
    window.apply(patterns::Idle);
    EXPECT_TRUE(window.isEnabled(Button::Command9));
    EXPECT_FALSE(window.isEnabled(Button::Command3));
}

TEST_F(WindowModelTest, StartsWithEveryButtonEnabledAndTheWindowFont)
{
    for (std::size_t i = 0; i < kButtonCount; ++i) {
        EXPECT_TRUE(window.isEnabled(static_cast<Button>(i))) << i;
    }
    EXPECT_EQ(window.fontSize(), 14.25);
    EXPECT_EQ(window.colour(), colours::ButtonText);
}

// The first question for a line height loads the window's fonts, the
// longest step of the start-up: it waits for the first print of a size.
TEST(WindowModelLineHeight, IsAskedAtTheFirstPrintOfEachSizeOnly)
{
    const testing::RecordingMetrics metrics;
    WindowModel window{metrics};
    window.placeCursor(700, 900);
    EXPECT_TRUE(metrics.asked.empty()) << "nothing printed yet";
    window.print(u"1234");
    window.print(u"");
    EXPECT_EQ(metrics.asked, std::vector<double>{14.25});
    window.setFontSize(28);
    window.setFontSize(14);
    EXPECT_EQ(metrics.asked, std::vector<double>{14.25}) << "no print between the changes";
    window.print(u"5612");
    window.print(u"3456");
    EXPECT_EQ(metrics.asked, (std::vector<double>{14.25, 14}));
    EXPECT_EQ(window.cursorY(), 900 + 2 * 342 + 2 * 336) << "each line as high as its own size";
}

}  // namespace
}  // namespace quorlendix
