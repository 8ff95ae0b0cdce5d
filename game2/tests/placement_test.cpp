#include <gtest/gtest.h>

#include <array>

#include "game2/placement.h"
#include "game2/tests/game2_support.h"

namespace quorlendix::testing {
namespace {

// The record as the probing leaves it: probes 1 to 5 of the digits 1 to 5
// ("8888" for those never shown) with these counts.
void SetProbes(StateRecord& s, const std::array<Integer, 5>& hits, int shown = 5)
{
    const std::array<Text StateRecord::*, 5> probes{
        &StateRecord::probe1, &StateRecord::probe2, &StateRecord::probe3, &StateRecord::secret, &StateRecord::probe5};
    const std::array<Integer StateRecord::*, 5> counts{
        &StateRecord::probeHits1, &StateRecord::probeHits2, &StateRecord::probeHits3,
        &StateRecord::probeHits4, &StateRecord::probeHits5};
    for (std::size_t k = 0; k < probes.size(); ++k) {
        s.*probes[k] = static_cast<int>(k) < shown ? FourOf(DigitChar(static_cast<int>(k) + 1)) : Text(u"8888");
        s.*counts[k] = hits[k];
    }
    s.moveCount = static_cast<Integer>(shown + 1);
    s.solverState = 1;
}

// The sixth digit is laid before the fourth probe's; a draw of a filled cell
// is drawn again.
TEST(PlaceDigits, LaysTheCountedDigitsInTheirOrderIntoFreeCells)
{
    ScriptedGame table;
    SetProbes(table.game.state, {1, 0, 1, 1, 0});
    table.random.push({PlaceValue(2), PlaceValue(2), PlaceValue(4), PlaceValue(1), PlaceValue(4), PlaceValue(3)});

    PlaceDigits(table.game);

    const auto& s = table.game.state;
    EXPECT_EQ(s.probe6, u"6666");
    EXPECT_EQ(s.probeHits6, 1);
    EXPECT_EQ(JoinCells(s, kAsLaid), u"6143");
    EXPECT_EQ(s.randDigit, 3);
    EXPECT_EQ(s.pairDigit, u"5");
    EXPECT_EQ(table.random.remaining(), 0U);
}

// Counts over four come only from answers no button allows; the cells fill
// up and the rest is left out, where a draw for a free cell would never end.
TEST(PlaceDigits, CountsOverFourLayWhatFits)
{
    ScriptedGame table;
    SetProbes(table.game.state, {3, 3, 0, 0, 0});
    table.random.push({PlaceValue(1), PlaceValue(2), PlaceValue(3), PlaceValue(4)});

    PlaceDigits(table.game);

    EXPECT_EQ(JoinCells(table.game.state, kAsLaid), u"1112");
    EXPECT_EQ(table.random.remaining(), 0U);
}

TEST(PlaceDigits, CountsReachingFourAfterThreeProbesLayOnlyThoseDigits)
{
    ScriptedGame table;
    SetProbes(table.game.state, {1, 1, 2, 0, 0}, 3);
    table.random.push({PlaceValue(4), PlaceValue(3), PlaceValue(2), PlaceValue(1)});

    PlaceDigits(table.game);

    const auto& s = table.game.state;
    EXPECT_EQ(s.secret, u"8888");
    EXPECT_EQ(s.probe5, u"8888");
    EXPECT_EQ(s.probe6, u"4444");
    EXPECT_EQ(s.probeHits6, 0);
    EXPECT_EQ(JoinCells(s, kAsLaid), u"3321");
    EXPECT_EQ(s.pairDigit, u"3");
}

TEST(PlaceDigits, PairDigitIsTheLaterPairOrFiveWhenNoneIsTwice)
{
    struct Case {
        std::array<Integer, 5> hits;
        TextView pairDigit;
    };
    constexpr std::array<Case, 4> kCases{{
        {{0, 2, 0, 0, 0}, u"6"},  // two pairs: the sixth digit's is laid later
        {{0, 0, 0, 2, 2}, u"5"},
        {{3, 0, 0, 0, 1}, u"5"},  // no pair
        {{1, 0, 1, 0, 1}, u"5"},
    }};
    for (const Case& c : kCases) {
        ScriptedGame table;
        SetProbes(table.game.state, c.hits);
        for (int round = 0; round < 4; ++round) {
            table.random.push({PlaceValue(1), PlaceValue(2), PlaceValue(3), PlaceValue(4)});
        }
        PlaceDigits(table.game);
        EXPECT_EQ(table.game.state.pairDigit, c.pairDigit);
    }
}

// Whatever the generator gives, the cells hold exactly the counted digits.
TEST(PlaceDigits, ArrangementIsAlwaysThePlayersDigitsInSomeOrder)
{
    MersenneRandom random;
    FixedClock clock;
    FixedMetrics metrics;
    Game game(random, clock, metrics);
    int counted = 0;
    for (int n = 0; n < 4 * 4 * 4 * 4 * 4; ++n) {
        std::array<Integer, 5> hits{};
        int sum = 0;
        for (int k = 0, rest = n; k < 5; ++k, rest /= 4) {
            hits[static_cast<std::size_t>(k)] = static_cast<Integer>(rest % 4);
            sum += rest % 4;
        }
        if (sum > 4) {
            continue;
        }
        ++counted;
        random.reseed(-n);
        SetProbes(game.state, hits);
        PlaceDigits(game);
        Text expected;
        for (int k = 0; k < 5; ++k) {
            expected += Text(static_cast<std::size_t>(hits[static_cast<std::size_t>(k)]), DigitChar(k + 1));
        }
        expected += Text(static_cast<std::size_t>(4 - sum), u'6');
        Text laid = JoinCells(game.state, kAsLaid);
        std::ranges::sort(laid);
        std::ranges::sort(expected);
        EXPECT_EQ(laid, expected) << n;
    }
    EXPECT_EQ(counted, 121);
}

TEST(ChooseSolver, ShapeOfTheCodePicksTheSolver)
{
    struct Case {
        TextView laid;
        Integer solverState;  // after the solver's first guess
        TextView enabled;
    };
    constexpr std::array<Case, 4> kCases{{
        {u"5255", 3, u"24"},   // three and one
        {u"2525", 6, u"024"},  // two pairs
        {u"3531", 12, u"0124"},
        {u"3614", 14, u"0124"},
    }};
    for (const Case& c : kCases) {
        ScriptedGame table;
        StartSolverOn(table, c.laid, 4);
        EXPECT_EQ(table.game.state.solverState, c.solverState) << Ascii(c.laid);
        EXPECT_EQ(EnabledAnswers(table.game.window), c.enabled) << Ascii(c.laid);
        EXPECT_EQ(CurrentGuess(table.game).size(), 4U);
        const auto& window = table.game.window;
        EXPECT_TRUE(window.isEnabled(Button::Command1) && window.isEnabled(Button::Command9));
        EXPECT_FALSE(window.isEnabled(Button::Command7) || window.isEnabled(Button::Command8)
                     || window.isEnabled(Button::Command10));
    }
}

TEST(ChooseSolver, AnyTwoCountsOfTwoAreTwoPairs)
{
    constexpr std::array<Integer StateRecord::*, 6> kCounts{
        &StateRecord::probeHits1, &StateRecord::probeHits2, &StateRecord::probeHits3,
        &StateRecord::probeHits6, &StateRecord::probeHits4, &StateRecord::probeHits5};
    for (std::size_t i = 0; i < kCounts.size(); ++i) {
        for (std::size_t j = i + 1; j < kCounts.size(); ++j) {
            ScriptedGame table;
            auto& s = table.game.state;
            for (const auto count : kCounts) {
                s.*count = 0;
            }
            s.*kCounts[i] = 2;
            s.*kCounts[j] = 2;
            for (int cell = 1; cell <= 4; ++cell) {
                s.cells.put(cell, cell % 2 == 0 ? u"1" : u"2");
            }
            s.moveCount = 6;

            ChooseSolver(table.game);

            EXPECT_EQ(s.solverState, 6) << i << " " << j;
        }
    }
}

TEST(ChooseSolver, LeavesTheForcedGuessAlone)
{
    ScriptedGame table;
    auto& s = table.game.state;
    s.probeHits6 = 4;
    s.solverState = 1;
    s.moveCount = 6;
    table.game.window.apply(patterns::Idle);

    ChooseSolver(table.game);

    EXPECT_EQ(s.solverState, 1);
    EXPECT_TRUE(ShowsIdlePattern(table.game.window));
    EXPECT_EQ(CurrentGuess(table.game), Text(4, u'\0'));
}

}  // namespace
}  // namespace quorlendix::testing
