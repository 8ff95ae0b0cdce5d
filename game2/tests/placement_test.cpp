#include <array>

#include <gtest/gtest.h>

#include "game2/placement.h"
#include "game2/tests/game2_helpers.h"

namespace quorlendix::testing {
namespace {

// The record as the probing leaves it: probes 1 to 5 of the digits 1 to 5
// ("8888" for those never shown) with these counts.
void SetProbes(StateRecord& s, const std::array<Integer, kProbeCount>& hits, int shown = 5)
{
    for (int probe = 1; probe <= kProbeCount; ++probe) {
        s.probes.put(probe, probe <= shown ? FourOf(DigitChar(probe)) : Text(u"8888"));
        s.probeHits.put(probe, hits[static_cast<std::size_t>(probe - 1)]);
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
    EXPECT_EQ(s.probes.get(kSixthDigit), u"6666");
    EXPECT_EQ(s.probeHits.get(kSixthDigit), 1);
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
    EXPECT_EQ(s.probes.get(4), u"8888");
    EXPECT_EQ(s.probes.get(5), u"8888");
    EXPECT_EQ(s.probes.get(kSixthDigit), u"4444");
    EXPECT_EQ(s.probeHits.get(kSixthDigit), 0);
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
    Session session;
    Game& game = session.game;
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
        session.random.reseed(-n);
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

}  // namespace
}  // namespace quorlendix::testing
