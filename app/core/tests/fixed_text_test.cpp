/*
 * Checks an array of fixed-width texts: put pads or cuts a value to the width, get reads it back,
 * and an index outside the bounds changes nothing.
 */
#include <gtest/gtest.h>

#include "app/core/fixed_text.h"

namespace quorlendix {
namespace {

TEST(FixedText, PadsShortValuesAndCutsLongOnes)
{
    FixedTextArray<51, 9> history;
    history.put(1, u"12");
    history.put(2, u"1234 $$**xyz");
    EXPECT_EQ(history.get(1), u"12       ");
    EXPECT_EQ(history.get(2), u"1234 $$**");

    FixedTextArray<11, 1> answers;
    answers.put(3, u"");
    EXPECT_EQ(answers.get(3), u" ");
}

TEST(FixedText, StartsAsCharactersOfCodeZero)
{
    const FixedTextArray<4, 1> cells;
    EXPECT_EQ(cells.get(4), Text(1, u'\0'));
}

TEST(FixedText, IndexOutsideTheBoundsTouchesNothing)
{
    FixedTextArray<11, 4> guesses;
    for (const int k : {0, -1, 12, 32767}) {
        guesses.put(k, u"1234");
        EXPECT_EQ(guesses.get(k), u"") << k;
    }
    // The last entry, next to the refused 12, still takes a text, and entry 10 keeps its initial
    // zeros.
    guesses.put(11, u"7777");
    EXPECT_EQ(guesses.get(11), u"7777");
    EXPECT_EQ(guesses.get(10), Text(4, u'\0'));
}

}  // namespace
}  // namespace quorlendix
