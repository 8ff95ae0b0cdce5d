/*
 * Checks the random source and the draws made from it. Fixed reseed numbers make most of the
 * generator's tests repeatable, a scripted source feeds the draws exact values at the edges of
 * their ranges, and the clock, whose reading cannot be known ahead, is held to its bounds only.
 */
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "app/core/random_draws.h"
#include "tests/support/fakes.h"

namespace quorlendix {
namespace {

std::vector<double> Sequence(MersenneRandom& random, int x, int length)
{
    // Reseeding itself returns the first value, so next supplies the remaining length - 1.
    std::vector<double> values{random.reseed(x)};
    for (int i = 1; i < length; ++i) {
        values.push_back(random.next());
    }
    return values;
}

TEST(MersenneRandom, TheSameReseedNumberGivesTheSameSequence)
{
    MersenneRandom a;
    MersenneRandom b;
    std::set<double> firstValues;
    for (int x = -118; x <= 0; ++x) {
        const auto sequence = Sequence(a, x, 50);
        // b is moved to an unrelated state first, so equality shows that reseeding discards
        // whatever came before.
        b.reseedFromClock();
        b.next();
        EXPECT_EQ(Sequence(b, x, 50), sequence) << x;
        EXPECT_EQ(Sequence(a, x, 50), sequence) << x;
        firstValues.insert(sequence.front());
    }
    EXPECT_EQ(firstValues.size(), 119U) << "every reseed number starts a sequence of its own";
}

TEST(MersenneRandom, ValuesStayInTheHalfOpenUnitInterval)
{
    MersenneRandom random;
    random.reseed(-7);
    double lowest = 1;
    double highest = 0;
    for (int i = 0; i < 1'000'000; ++i) {
        const double r = random.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    EXPECT_LT(lowest, 1e-4);
    EXPECT_GT(highest, 1 - 1e-4);
}

TEST(MersenneRandom, AClockReseedLeavesTheRepeatableSequence)
{
    MersenneRandom random;
    const auto repeatable = Sequence(random, -30, 3);
    random.reseed(-30);
    random.reseedFromClock();
    // repeatable[0] came from reseed itself, so repeatable[1] is what next would return had the
    // clock not replaced the state.
    EXPECT_NE(random.next(), repeatable[1]);
}

TEST(Draws, MapTheUnitIntervalOntoDigitsAndPlaces)
{
    struct Case {
        double r;
        int digit, place;
    };
    // The largest double below 1, where a rounding slip would first yield 7 or 5.
    const double justBelowOne = 1.0 - 1.0 / 9007199254740992.0;
    // The expected values follow floor(6r) + 1 and floor(4r) + 1: 0.25 gives 1.5, hence digit 2,
    // and 1, hence place 2.
    const Case cases[] = {
        {0.0, 1, 1}, {1.0 / 6, 2, 1}, {0.25, 2, 2}, {0.5, 4, 3}, {0.75, 5, 4}, {justBelowOne, 6, 4},
    };
    for (const Case& c : cases) {
        testing::ScriptedRandom random({c.r, c.r});
        EXPECT_EQ(DrawDigit(random), c.digit) << c.r;
        EXPECT_EQ(DrawPlace(random), c.place) << c.r;
    }
}

TEST(Draws, DigitsAndPlacesNeverLeaveTheirRange)
{
    MersenneRandom random;
    random.reseed(0);
    std::set<int> digits;
    std::set<int> places;
    for (int i = 0; i < 100'000; ++i) {
        digits.insert(DrawDigit(random));
        places.insert(DrawPlace(random));
    }
    // Comparing whole sets catches a missing value as well as one out of range.
    EXPECT_EQ(digits, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(places, (std::set<int>{1, 2, 3, 4}));
}

TEST(Draws, RoundingTakesAHalfToTheEvenNeighbour)
{
    EXPECT_EQ(RoundToEven(0.0), 0);
    EXPECT_EQ(RoundToEven(0.4999), 0);
    EXPECT_EQ(RoundToEven(0.5), 0);
    EXPECT_EQ(RoundToEven(0.5001), 1);
    EXPECT_EQ(RoundToEven(0.9999), 1);
}

TEST(SystemClock, ReadsAMinuteAndASecondOfTheDay)
{
    SystemClock clock;
    const ClockTime t = clock.now();
    EXPECT_GE(t.minute, 0);
    EXPECT_LE(t.minute, 59);
    EXPECT_GE(t.second, 0);
    EXPECT_LE(t.second, 59);
}

}  // namespace
}  // namespace quorlendix
