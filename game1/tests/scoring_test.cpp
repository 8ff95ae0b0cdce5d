#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "game1/scoring.h"
#include "tests/all_codes.h"
#include "tests/fake_game.h"

namespace quorlendix {
namespace {

using testing::AllCodes;
using testing::FakeGame;

Text Score(FakeGame& f, TextView secret, TextView guess)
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
        {u"1123", u"1231", u"$***"},
        {u"1234", u"1111", u"$"},
        {u"1122", u"2211", u"****"},
        {u"1234", u"5656", u""},
        {u"4321", u"4321", u"$$$$"},
        {u"1111", u"1222", u"$"},
    };
    FakeGame f;
    for (const Case& c : cases) {
        EXPECT_EQ(Score(f, c.secret, c.guess), c.score) << "secret " << std::string(c.secret.begin(), c.secret.end());
    }
}

// The score by counting: '$' for the digits in place, and for every digit the
// smaller of its unmatched occurrences in guess and secret as '*'.
Text CountedScore(const Text& secret, const Text& guess)
{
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
    FakeGame f;
    const std::vector<Text> codes = AllCodes();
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

TEST(ScoreGuess, LeavesTheSecretUntouchedAndMasksItsCopies)
{
    FakeGame f;
    Score(f, u"1123", u"1231");
    EXPECT_EQ(f.state.secret, u"1123");
    EXPECT_EQ(f.state.guess, u"B231");
    EXPECT_EQ(f.state.work, u"AAAA");
}

TEST(At, FindsTheFirstOfTheFirstFourCharacters)
{
    struct Case {
        TextView x, y;
        int found;
    };
    const Case cases[] = {
        {u"3", u"A1A3", 4},
        {u"B", u"1234", 0},
        {u"2", u"12", 2},
        {u"1", u"1111", 1},
        {u"5", u"12345", 0},  // only four characters are looked at
        {u"", u"1234", 0},
    };
    FakeGame f;
    for (const Case& c : cases) {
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
    const Case cases[] = {
        {u"1234", 2, u"A", u"1A34"},
        {u"1234", 0, u"A", u"1234"},
        {u"1234", 5, u"A", u"1234"},
        {u"1234", 4, u"A", u"123A"},
        {u"123456", 1, u"9", u"9234"},
        {u"222", 4, u"3", u"2223"},
    };
    FakeGame f;
    for (const Case& c : cases) {
        PutAt(f.game, Text(c.p), c.q, Text(c.t));
        EXPECT_EQ(f.state.work, c.work) << c.q;
    }
}

}  // namespace
}  // namespace quorlendix
