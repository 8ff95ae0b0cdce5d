/*
 * Checks how a Game 1 secret is drawn. The scripted tests queue the mode value first and the
 * digits after it, in the order NewSecret takes them, then compare the state left behind; the last
 * test runs a session over the clock's sums to see that the mode depends on the sum alone.
 */
#include <ostream>
#include <set>

#include <gtest/gtest.h>

#include "game1/secret.h"
#include "tests/support/test_game.h"

namespace quorlendix {
namespace {

using testing::DigitValue;
using testing::ScriptedGame;

struct SecretCase {
    const char* name;
    double modeValue;  // what the repeatable reseed returns
    std::vector<int> digits;
    TextView secret;
    // 4 after a distinct draw, which counts kept digits; 5 after an independent one, whose for
    // loop steps past its last place.
    Integer loopCounterAfter;
};

// PrintToStringParamName builds the test names from this output, so each name must be unique and
// hold only letters, digits or underscores.
void PrintTo(const SecretCase& c, std::ostream* out)
{
    *out << c.name;
}

class NewSecretModes : public ::testing::TestWithParam<SecretCase> {};

TEST_P(NewSecretModes, DrawsTheDigitsOfItsMode)
{
    const SecretCase& c = GetParam();
    ScriptedGame f;
    f.clock.set({17, 25});
    f.random.push({c.modeValue});
    for (const int d : c.digits) {
        f.random.push({DigitValue(d)});
    }
    NewSecret(f.game);

    EXPECT_EQ(f.state.secret, c.secret);
    EXPECT_EQ(f.random.remaining(), 0U) << "every digit drawn is used or rejected";
    // Minute 17 plus second 25, negated.
    EXPECT_EQ(f.random.reseeds, std::vector<int>{-42});
    EXPECT_EQ(f.random.clockReseeds, 1);
    EXPECT_EQ(f.state.drawCounter, c.loopCounterAfter);
    EXPECT_EQ(f.state.startTime, (ClockTime{17, 25}));
}

// In the first case 0.75 rounds to 1; of 3, 3, 1, 3, 1, 6, 2 the second 3, the third 3 and the
// second 1 are rejected, leaving 3162.
INSTANTIATE_TEST_SUITE_P(
    Game1, NewSecretModes,
    ::testing::Values(SecretCase{"DistinctRejectsRepeats", 0.75, {3, 3, 1, 3, 1, 6, 2}, u"3162", 4},
                      SecretCase{"DistinctFromTheLowestValues", 0.51, {1, 2, 3, 4}, u"1234", 4},
                      SecretCase{"IndependentKeepsRepeats", 0.25, {1, 1, 1, 1}, u"1111", 5},
                      SecretCase{"IndependentAtTheTopDigit", 0.0, {6, 5, 6, 6}, u"6566", 5},
                      SecretCase{"AHalfRoundsToEvenSoIndependent", 0.5, {2, 2, 4, 4}, u"2244", 5}),
    ::testing::PrintToStringParamName());

// The texts and screen code start out stale, so a missing reset would show.
TEST(NewSecret, ResetsThePerGameTextsAndClearsTheWindow)
{
    ScriptedGame f;
    f.state.entry = u"12";
    f.state.score = u"$*";
    f.state.pressed = kLostMark;
    f.state.screenCode = kRules1Shown;
    f.window.print(u"old board");
    f.random.push({0.2, DigitValue(1), DigitValue(2), DigitValue(3), DigitValue(4)});
    NewSecret(f.game);

    EXPECT_EQ(f.state.entry, u"");
    EXPECT_EQ(f.state.score, u"");
    EXPECT_EQ(f.state.pressed, u"");
    EXPECT_EQ(f.state.screenCode, kRules1Due);
    EXPECT_TRUE(f.window.items().empty());
    EXPECT_EQ(f.window.cursorY(), 0);
}

// With the real generator: the mode follows from minute + second alone, and
// a secret of the distinct mode never repeats a digit.
TEST(NewSecret, SameSumOfMinuteAndSecondGivesTheSameMode)
{
    testing::Session session;
    Game& game = session.game;
    std::set<int> modesSeen;
    for (int sum = 1; sum <= 118; ++sum) {
        std::set<Integer> modes;
        // The bounds keep minute and second both within 0 to 59: for sum 100 the minutes run from
        // 41 to 59.
        for (int minute = std::max(0, sum - 59); minute <= std::min(59, sum); ++minute) {
            session.clock.set({minute, sum - minute});
            NewSecret(game);
            const bool distinct = game.state.drawCounter == 4;  // the independent draw counts to 5
            modes.insert(distinct ? 1 : 0);
            if (distinct) {
                const Text& s = game.state.secret;
                EXPECT_EQ(std::set<char16_t>(s.begin(), s.end()).size(), 4U);
            }
        }
        EXPECT_EQ(modes.size(), 1U) << "sum " << sum;
        modesSeen.insert(*modes.begin());
    }
    EXPECT_EQ(modesSeen.size(), 2U) << "both modes occur over the sums";
}

}  // namespace
}  // namespace quorlendix
