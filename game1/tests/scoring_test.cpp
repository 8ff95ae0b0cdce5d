/*
 * Checks ScoreGuess in three ways: against examples worked by hand, against a second scorer that
 * counts digits instead of masking them, and by looking at the masks it leaves. Score puts a
 * secret and a guess into the state record, runs the scoring and hands back the result. One game
 * serves many pairs, because ScoreGuess starts each time from a cleared score and a new copy of
 * the secret.
 */
#include <algorithm>
#include <array>

#include <gtest/gtest.h>

#include "game1/scoring.h"
#include "tests/support/all_codes.h"
#include "tests/support/test_game.h"

namespace quorlendix {
namespace {

using testing::AllCodes;
using testing::ScriptedGame;

Text Score(ScriptedGame& f, TextView secret, TextView guess)
{
    f.state.secret = secret;
    f.state.guess = guess;
    ScoreGuess(f.game);
    return f.state.score;
}

TEST(ScoreGuess, WorkedExamples)
{
    struct Case {
        TextView secret, guess, score;
    };
    const Case cases[] = {
        {u"1123", u"1231", u"$***"}, {u"1234", u"1111", u"$"},    {u"1122", u"2211", u"****"},
        {u"1234", u"5656", u""},     {u"4321", u"4321", u"$$$$"}, {u"1111", u"1222", u"$"},
    };
    ScriptedGame f;
    for (const Case& c : cases) {
        EXPECT_EQ(Score(f, c.secret, c.guess), c.score) << "secret " << std::string(c.secret.begin(), c.secret.end());
    }
}

// The score by counting: '$' for the digits in place, and for every digit the
// smaller of its unmatched occurrences in guess and secret as '*'.
Text CountedScore(const Text& secret, const Text& guess)
{
    // Only digits out of place are counted. For 1122 and 2211 both sides hold two 1s and two 2s,
    // so the smaller counts add up to four '*'.
    std::array<int, 10> inSecret{};
    std::array<int, 10> inGuess{};
    Text score;
    for (std::size_t i = 0; i < 4; ++i) {
        if (secret[i] == guess[i]) {
            score += u'$';
        } else {
            ++inSecret[static_cast<std::size_t>(secret[i] - u'0')];
            ++inGuess[static_cast<std::size_t>(guess[i] - u'0')];
        }
    }
    for (std::size_t d = 0; d < 10; ++d) {
        score.append(static_cast<std::size_t>(std::min(inSecret[d], inGuess[d])), u'*');
    }
    return score;
}

TEST(ScoreGuess, AgreesWithCountingForEveryPairOfCodes)
{
    ScriptedGame f;
    const std::vector<Text> codes = AllCodes();
    // Counting mismatches gives one failure with a total instead of one for every wrong pair.
    int mismatches = 0;
    for (const Text& secret : codes) {
        for (const Text& guess : codes) {
            if (Score(f, secret, guess) != CountedScore(secret, guess)) {
                ++mismatches;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// Every secret digit of 1123 gets used, so work is all 'A'. In guess only the digit in place is
// masked; those that earned '*' stay.
TEST(ScoreGuess, LeavesTheSecretUntouchedAndMasksItsCopies)
{
    ScriptedGame f;
    Score(f, u"1123", u"1231");
    EXPECT_EQ(f.state.secret, u"1123");
    EXPECT_EQ(f.state.guess, u"B231");
    EXPECT_EQ(f.state.work, u"AAAA");
}

}  // namespace
}  // namespace quorlendix
