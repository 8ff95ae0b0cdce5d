/*
 * Checks how Game 2's probing picks its probe digits, limits the answer buttons and hands over to
 * a solver. The fixture queues scripted draws, starts a game through the buttons and presses
 * answers, after which the tests read the shared state record and the window. Draws must be queued
 * in the order the game takes them: the reseed, the probe digits, then the cells for laying. Where
 * a test expects no draws to remain, it also pins how many the game takes.
 */
#include <array>

#include <gtest/gtest.h>

#include "game2/probing.h"
#include "game2/tests/game2_helpers.h"

namespace quorlendix::testing {
namespace {

class Probing : public ::testing::Test {
protected:
    // The reseed, the first probe's digit, and what the test adds.
    void start(int firstDigit, const std::vector<double>& draws)
    {
        // Queued before the presses, since starting the game already takes these two values.
        table.random.push({0.5, DigitValue(firstDigit)});
        table.random.push(draws);
        StartThroughButtons(game);
    }

    void answer(TextView answers)
    {
        for (const char16_t a : answers) {
            PressAnswer(game, a);
        }
    }

    ScriptedGame table;
    // Both references follow table because members are initialized in declaration order.
    Game& game = table.game;
    StateRecord& s = game.state;
};

TEST_F(Probing, FirstAnswerThreeLeavesZeroAndOne)
{
    // Three of the four places are accounted for, so the next probe can score at most 4 - 3 = 1.
    start(2, {DigitValue(5)});
    answer(u"3");
    EXPECT_EQ(CurrentGuess(game), u"5555");
    EXPECT_EQ(EnabledAnswers(game.window), u"01");
}

TEST_F(Probing, AnswersTwoAndTwoEndTheProbingAfterMoveTwo)
{
    // The hits 2 + 2 reach four, so no third probe digit is drawn and the next four values lay 2,
    // 2, 5, 5 into cells 1 to 4.
    start(2, {DigitValue(5), PlaceValue(1), PlaceValue(2), PlaceValue(3), PlaceValue(4)});
    answer(u"22");
    EXPECT_EQ(s.moveCount, 3);
    EXPECT_EQ(CurrentGuess(game), u"2255");
    for (const int probe : {3, 4, 5}) {
        EXPECT_EQ(s.probes.get(probe), u"8888");
    }
    EXPECT_EQ(s.probeHits.get(3) + s.probeHits.get(4) + s.probeHits.get(5), 0);
    EXPECT_EQ(s.probes.get(kSixthDigit), u"1111");
    EXPECT_EQ(s.probeHits.get(kSixthDigit), 0);
    EXPECT_EQ(table.random.remaining(), 0U);
}

TEST_F(Probing, FiveAnswersZeroShowTheLastDigitAsTheForcedGuessOnMoveSix)
{
    // The second draw of cell 2 finds it filled and is repeated, so laying four sixes takes five
    // draws.
    start(1, {DigitValue(3), DigitValue(2), DigitValue(5), DigitValue(4), PlaceValue(2), PlaceValue(2), PlaceValue(1),
              PlaceValue(4), PlaceValue(3)});
    for (int probe = 1; probe <= 5; ++probe) {
        EXPECT_EQ(EnabledAnswers(game.window), u"01234") << probe;
        PressAnswer(game, u'0');
    }
    EXPECT_EQ(s.moveCount, 6);
    EXPECT_EQ(CurrentGuess(game), u"6666");
    EXPECT_EQ(JoinCells(s, kAsLaid), u"6666");
    EXPECT_EQ(s.probes.get(kSixthDigit), u"6666");
    // No probe scored, so the sixth digit gets all 4 - 0 places.
    EXPECT_EQ(s.probeHits.get(kSixthDigit), 4);
    EXPECT_EQ(EnabledAnswers(game.window), u"4");
    EXPECT_EQ(s.endFlag, kForcedGuessShown);
    EXPECT_EQ(s.solverState, 1);

    PressAnswer(game, u'4');
    EXPECT_EQ(s.endFlag, kCodeFound);
    EXPECT_TRUE(Shows(game.window, u"Комбинация угадана."));
}

TEST_F(Probing, AnswersOneThenZerosDisableOnlyFour)
{
    start(1, {DigitValue(2), DigitValue(3), DigitValue(4), DigitValue(5), PlaceValue(1), PlaceValue(2), PlaceValue(3),
              PlaceValue(4)});
    answer(u"1");
    for (int move = 2; move <= 5; ++move) {
        // With one hit counted, an answer of 4 would bring the total to five.
        EXPECT_EQ(EnabledAnswers(game.window), u"0123") << move;
        PressAnswer(game, move < 5 ? u'0' : u'1');
    }
    // Digits 1 and 5 scored once each, which leaves 4 - 2 = 2 places for the 6.
    EXPECT_EQ(s.probeHits.get(kSixthDigit), 2);
    EXPECT_EQ(s.solverState, 12);  // one pair and two single digits
}

TEST(PickProbe2, RepeatedDigitGivesWayToItsPartner)
{
    struct Case {
        int first;
        int drawn;
        TextView second;
    };
    // The partners are 1 and 2, 3 and 4, 5 and 6; the last two rows show that a differing draw is
    // kept.
    constexpr std::array<Case, 8> kCases{{
        {1, 1, u"2222"},
        {2, 2, u"1111"},
        {3, 3, u"4444"},
        {4, 4, u"3333"},
        {5, 5, u"6666"},
        {6, 6, u"5555"},
        {3, 5, u"5555"},
        {6, 1, u"1111"},
    }};
    for (const Case& c : kCases) {
        ScriptedGame table;
        table.game.state.probes.put(1, FourOf(DigitChar(c.first)));
        table.random.push({DigitValue(c.drawn)});

        PickProbe2(table.game);

        EXPECT_EQ(table.game.state.probes.get(2), c.second) << c.first << " " << c.drawn;
        // The record keeps the digit as drawn, even where its partner is shown.
        EXPECT_EQ(table.game.state.randDigit, c.drawn);
        EXPECT_EQ(table.random.remaining(), 0U);
    }
}

// Probes 3333, 1111, 5555, 6666, 2222 answered 0, 1, 0, 2, 0: the digits
// 1, 4 (never shown), 6, 6. The later probes draw again on a digit shown.
TEST_F(Probing, FiveProbesCountOnePairAndTwoSingles)
{
    // After 3 and 1, the draws 3 and 1 are passed over for 5, then 1 for 6, then 5 for 2.
    start(3, {DigitValue(1), DigitValue(3), DigitValue(1), DigitValue(5), DigitValue(1), DigitValue(6), DigitValue(5),
              DigitValue(2), PlaceValue(1), PlaceValue(2), PlaceValue(3), PlaceValue(4)});
    const std::array<TextView, 5> probes{u"3333", u"1111", u"5555", u"6666", u"2222"};
    const TextView answers = u"01020";
    for (std::size_t k = 0; k < probes.size(); ++k) {
        EXPECT_EQ(CurrentGuess(game), probes[k]);
        PressAnswer(game, answers[k]);
    }
    EXPECT_EQ(s.probes.get(kSixthDigit), u"4444");
    EXPECT_EQ(s.probeHits.get(kSixthDigit), 1);
    EXPECT_EQ(s.pairDigit, u"6");
    EXPECT_EQ(s.solverState, 12);  // 10, then the pair solver's first guess
    // The sixth digit, 4, is laid before the fourth probe's sixes, hence 1, 4, 6, 6 in cells 1 to
    // 4.
    EXPECT_EQ(CurrentGuess(game), u"1466");
    EXPECT_EQ(s.moveCount, 6);
    EXPECT_EQ(table.random.remaining(), 0U);
}

}  // namespace
}  // namespace quorlendix::testing
