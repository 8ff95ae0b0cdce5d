#include <array>

#include <gtest/gtest.h>

#include "game2/solve_pair.h"
#include "game2/tests/game2_helpers.h"

namespace quorlendix::testing {
namespace {

constexpr int kFirstMove = 6;

// A B P P of a first arrangement: the single digits in the order laid, then
// the pair twice.
Text SinglesThenPair(TextView laid, char16_t pair)
{
    Text code;
    for (const char16_t d : laid) {
        if (d != pair) {
            code += d;
        }
    }
    return code + pair + pair;
}

// Every row of the table is written in the letters of A B P P, so every
// order laid must come to it.
TEST(SolvePair, FirstCallGathersTheSingleDigitsInFrontFromEveryArrangement)
{
    for (const Text& laid : Arrangements(u"3351")) {
        SCOPED_TRACE(Ascii(laid));
        ScriptedGame table;
        StartSolverOn(table, laid, kFirstMove);
        const auto& s = table.game.state;
        EXPECT_EQ(CurrentGuess(table.game), SinglesThenPair(laid, u'3'));
        EXPECT_EQ(JoinCells(s, kAsLaid), SinglesThenPair(laid, u'3'));
        EXPECT_EQ(s.solverState, 12);
    }
}

// The record keeps the counters of the scan: the singles found and the cell
// the scan stopped at, which is 2 when they stand in front already.
TEST(SolvePair, FirstCallLeavesTheCountersOfItsScan)
{
    struct Case {
        TextView laid;
        Integer singlesFound;
        Integer scannedTo;
    };
    constexpr std::array<Case, 3> kCases{{
        {u"3531", 2, 4},
        {u"5133", 2, 2},
        {u"1335", 2, 4},
    }};
    for (const Case& c : kCases) {
        SCOPED_TRACE(Ascii(c.laid));
        ScriptedGame table;
        StartSolverOn(table, c.laid, kFirstMove);
        EXPECT_EQ(table.game.state.singlesKept, c.singlesFound);
        EXPECT_EQ(table.game.state.cellsScanned, c.scannedTo);
    }
}

TEST(SolvePair, StateElevenChangesNothing)
{
    ScriptedGame table;
    StartSolverOn(table, u"3531", kFirstMove);
    auto& s = table.game.state;
    s.solverState = 11;
    s.answerTrail = u"2";
    s.pressed = u"1";
    ++s.moveCount;

    SolvePair(table.game);

    EXPECT_EQ(s.answerTrail, u"2");
    EXPECT_EQ(CurrentGuess(table.game), kNoGuess);
    EXPECT_EQ(s.solverState, 11);
}

// An answer no row expects (here a "3", which the buttons never allow)
// leaves the move without a guess, and the board blames the player.
TEST(SolvePair, TrailWithoutARowEndsTheGameWithThePlayersError)
{
    ScriptedGame table;
    StartSolverOn(table, u"3531", kFirstMove);
    table.game.state.pressed = u"3";

    TakeAnswer(table.game);

    EXPECT_EQ(CurrentGuess(table.game), kNoGuess);
    const DrawnItem* message = TextAt(table.game.window, kErrorMessageX, 6850);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text, kPlayerErrorMessage);
    const DrawnItem* row = TextAt(table.game.window, kGuessX, RowY(kFirstMove + 1));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text, kNoGuess);
    EXPECT_TRUE(ShowsIdlePattern(table.game.window));
}

}  // namespace
}  // namespace quorlendix::testing
