#include <array>

#include <gtest/gtest.h>

#include "game2/solve_pair.h"
#include "game2/tests/game2_helpers.h"

namespace quorlendix::testing {
namespace {

constexpr int kFirstMove = 6;
constexpr TextView kLetters = u"ABP";

constexpr std::array<HonestCase, 12> kHonestCases{{
    {u"ABPP", u"", u"ABPP"},
    {u"APPB", u"2", u"ABPP APPB"},
    {u"BPPA", u"1", u"ABPP BPPA"},
    {u"PPAB", u"0", u"ABPP PPAB"},
    {u"APBP", u"22", u"ABPP APPB APBP"},
    {u"BAPP", u"21", u"ABPP APPB BAPP"},
    {u"BPAP", u"12", u"ABPP BPPA BPAP"},
    {u"PABP", u"10", u"ABPP BPPA PABP"},
    {u"PAPB", u"11", u"ABPP BPPA PAPB"},
    {u"PBAP", u"20", u"ABPP APPB PBAP"},
    {u"PPBA", u"02", u"ABPP PPAB PPBA"},
    {u"PBPA", u"211", u"ABPP APPB BAPP PBPA"},
}};

// A, B and P of a first arrangement: the single digits in the order laid,
// then the pair.
Text SinglesThenPair(TextView laid, char16_t pair)
{
    Text digits;
    for (const char16_t d : laid) {
        if (d != pair) {
            digits += d;
        }
    }
    return digits + pair;
}

TEST(SolvePair, HonestAnswersFindEveryCodeFromEveryFirstArrangement)
{
    for (const Text& laid : Arrangements(u"3351")) {
        const Text abp = SinglesThenPair(laid, u'3');
        for (const HonestCase& c : kHonestCases) {
            SCOPED_TRACE(Ascii(laid) + " code " + Ascii(c.code));
            ExpectHonestPlay(laid, kFirstMove, c, kLetters, abp, 9);
        }
    }
}

TEST(SolvePair, FirstCallGathersTheSingleDigitsInFront)
{
    struct Case {
        TextView laid;
        TextView firstGuess;
        Integer singlesFound;  // probeHits1
        Integer scannedTo;     // randDigit
    };
    constexpr std::array<Case, 3> kCases{{
        {u"3531", u"5133", 2, 4},
        {u"5133", u"5133", 2, 2},
        {u"1335", u"1533", 2, 4},
    }};
    for (const Case& c : kCases) {
        SCOPED_TRACE(Ascii(c.laid));
        ScriptedGame table;
        StartSolverOn(table, c.laid, kFirstMove);
        const auto& s = table.game.state;
        EXPECT_EQ(CurrentGuess(table.game), c.firstGuess);
        EXPECT_EQ(JoinCells(s, kAsLaid), c.firstGuess);
        EXPECT_EQ(s.probeHits1, c.singlesFound);
        EXPECT_EQ(s.randDigit, c.scannedTo);
        EXPECT_EQ(s.solverState, 12);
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
