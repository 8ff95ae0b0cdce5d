/*
 * Checks how drawn items are turned into lines of readable text. The table and the column test go
 * through Read, which joins ReadPage and PageTextOf; the last two tests stop at ReadPage, to see
 * the offsets and colours that plain text no longer carries. Items are listed in the order of
 * drawing, which matters where one text covers another.
 */
#include <array>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "app/speech/page_text.h"

namespace quorlendix {
namespace {

// Size and colour have defaults so that two items at one place count as the same text drawn again,
// unless a case gives another size.
DrawnItem TextItem(int x, int y, TextView text, double size = 14.25, Colour colour = colours::ButtonText)
{
    return {ItemKind::TextRun, x, y, colour, size, Text(text)};
}

// Has no text and size 0: something on the page that reading must pass over.
DrawnItem PointItem(int x, int y)
{
    return {ItemKind::Point, x, y, colours::Blue, 0, {}};
}

// Without columns the whole page is read line by line, from top to bottom.
Text Read(const std::vector<DrawnItem>& items, std::span<const ReadingColumn> columns = {})
{
    return PageTextOf(ReadPage(items, columns));
}

struct ReadingCase {
    const char* what;
    std::vector<DrawnItem> items;
    TextView expected;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ReadingCase; a failure then prints the description instead of raw bytes.
void PrintTo(const ReadingCase& c, std::ostream* os)
{
    *os << c.what;
}

// Cases are named by index because their descriptions hold commas and colons, which a test name
// may not. A case inserted in the middle renumbers those after it.
template <typename Case>
std::string CaseNumber(const ::testing::TestParamInfo<Case>& c)
{
    return "Case" + std::to_string(c.index);
}

class PageReadingTest : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(PageReadingTest, ReadsWhatShows)
{
    EXPECT_EQ(Read(GetParam().items), GetParam().expected) << GetParam().what;
}

// In the erasing case the blank covers the 1 at the same place, and a line left with nothing but
// blanks vanishes instead of giving an empty line.
INSTANTIATE_TEST_SUITE_P(
    PageText, PageReadingTest,
    ::testing::Values(
        ReadingCase{"top to bottom, whatever the order of drawing",
                    {TextItem(0, 400, u"third"), TextItem(0, 0, u"first"), TextItem(0, 200, u"second")},
                    u"first\nsecond\nthird"},
        ReadingCase{"left to right within a line, a blank between",
                    {TextItem(4000, 940, u"2", 28), TextItem(1900, 940, u"1111", 28), TextItem(1050, 940, u"1", 28)},
                    u"1 1111 2"},
        ReadingCase{"a shorter text drawn over a longer one: the blank erases the digit under it",
                    {TextItem(700, 900, u"123 "), TextItem(700, 900, u"12 ")},
                    u"12"},
        ReadingCase{"a longer text over a shorter one",
                    {TextItem(700, 900, u"12 "), TextItem(700, 900, u"1234 $*")},
                    u"1234 $*"},
        ReadingCase{"leading blanks stay, trailing blanks show nothing",
                    {TextItem(0, 0, u"  Игра  "), TextItem(0, 200, u"  совпадающий по знакоместу.       ")},
                    u"  Игра\n  совпадающий по знакоместу."},
        ReadingCase{"blanks that only erase are not read",
                    {TextItem(700, 900, u"1 "), TextItem(700, 900, u" "), TextItem(700, 1240, u"    ")},
                    u""},
        ReadingCase{
            "points are not read", {PointItem(1900, 6850), TextItem(0, 0, u"text"), PointItem(70, 90)}, u"text"},
        ReadingCase{"the same place in another size is another text",
                    {TextItem(700, 900, u"1234", 28), TextItem(700, 900, u"56", 14)},
                    u"1234 56"},
        ReadingCase{"an empty page", {}, u""}),
    CaseNumber<ReadingCase>);

TEST(PageText, ColumnsAreReadOneAfterTheOtherThenWhatStandsOutsideThem)
{
    // The four numbers are left, top, right and bottom. The bottom is outside the column: the
    // message at y 6850 is not in the first one, though its x of 1900 is. It comes last, after row
    // 35, which stands right of both columns but higher up.
    constexpr std::array columns{ReadingColumn{0, 0, 2200, 6850}, ReadingColumn{2200, 0, 4400, 6850}};
    const std::vector<DrawnItem> items{
        TextItem(1900, 6850, u"message"),  // inside the first column's width, below it
        TextItem(2900, 900, u"row 18"),   TextItem(700, 900, u"row 1"),    TextItem(700, 1240, u"row 2"),
        TextItem(2400, 1240, u"19"),      TextItem(2900, 1240, u"row 19"), TextItem(5100, 900, u"row 35"),
    };
    EXPECT_EQ(Read(items, columns), u"row 1\nrow 2\nrow 18\n19 row 19\nrow 35\nmessage");
}

TEST(PageText, ALineKnowsWhereEachOfItsTextsBegins)
{
    const PageReading reading = ReadPage({TextItem(4000, 940, u"2"), TextItem(1900, 940, u"1111")});
    // An assertion that stops the test, since front() on an empty reading would be undefined.
    ASSERT_EQ(reading.size(), 1U);
    const PageLine& line = reading.front();
    EXPECT_EQ(line.offsetOf(0), 0U);
    // The four characters of "1111" take offsets 0 to 3 and the joining blank 4, so the next text
    // begins at 5. It is the second text although it was drawn first, as texts are ordered by x.
    EXPECT_EQ(line.offsetOf(1), 5U);
    EXPECT_EQ(line.text().substr(line.offsetOf(1)), u"2");
    EXPECT_EQ(line.texts[1], (VisibleText{4000, 940, 14.25, colours::ButtonText, u"2"}));
}

TEST(PageText, TheTextDrawnLastGivesItsColour)
{
    // The two items differ in colour alone, so only the order of drawing can decide the result.
    const PageReading reading =
        ReadPage({TextItem(700, 900, u"1234 $$$$"), TextItem(700, 900, u"1234 $$$$", 14.25, colours::Red)});
    ASSERT_EQ(reading.size(), 1U);
    EXPECT_EQ(reading.front().texts.front().colour, colours::Red);
}

}  // namespace
}  // namespace quorlendix
