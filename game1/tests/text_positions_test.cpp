/*
 * Runs at and PutAt on small tables of cases, including positions outside 1 to 4 and texts shorter
 * or longer than a code.
 */
#include <gtest/gtest.h>

#include "game1/text_positions.h"
#include "tests/support/test_game.h"

namespace quorlendix {
namespace {

using testing::ScriptedGame;

TEST(At, FindsTheFirstOfTheFirstFourCharacters)
{
    struct Case {
        TextView x, y;
        int found;
    };
    const Case cases[] = {
        {u"3", u"A1A3", 4}, {u"B", u"1234", 0},  {u"2", u"12", 2},
        {u"1", u"1111", 1}, {u"5", u"12345", 0},  // only four characters are looked at
        {u"", u"1234", 0},
    };
    ScriptedGame f;
    for (const Case& c : cases) {
        // Starting from -1 shows that a search without a match writes the 0 itself.
        f.state.foundPos = -1;
        at(f.game, Text(c.x), Text(c.y));
        EXPECT_EQ(f.state.foundPos, c.found) << std::string(c.y.begin(), c.y.end());
    }
}

TEST(PutAt, ReplacesOnePositionOrNone)
{
    struct Case {
        TextView p;
        Integer q;
        TextView t, work;
    };
    // Positions 0 and 5 replace nothing, "123456" is cut to four characters, and "222" gains a
    // fourth because the replaced place lies past its end.
    const Case cases[] = {
        {u"1234", 2, u"A", u"1A34"}, {u"1234", 0, u"A", u"1234"},   {u"1234", 5, u"A", u"1234"},
        {u"1234", 4, u"A", u"123A"}, {u"123456", 1, u"9", u"9234"}, {u"222", 4, u"3", u"2223"},
    };
    ScriptedGame f;
    for (const Case& c : cases) {
        PutAt(f.game, Text(c.p), c.q, Text(c.t));
        EXPECT_EQ(f.state.work, c.work) << c.q;
    }
}

}  // namespace
}  // namespace quorlendix
