/*
 * Checks the solver for codes made of two digits twice each, which have six arrangements. It first
 * guesses the pairs side by side, with the digit of cell 1 in front, and then follows a fixed tree
 * of answers that needs no random draws here. The tests check that first guess, walk each branch,
 * and play all codes from all arrangements.
 */
#include <array>
#include <map>

#include <gtest/gtest.h>

#include "game2/solve_two_pairs.h"
#include "game2/tests/game2_helpers.h"

namespace quorlendix::testing {
namespace {

constexpr int kFirstMove = 6;

TEST(SolveTwoPairs, FirstGuessPutsEachPairTogether)
{
    struct Case {
        TextView laid;
        TextView firstGuess;
    };
    constexpr std::array<Case, 6> kCases{{
        {u"2255", u"2255"},
        {u"2525", u"2255"},  // cells 2 and 3 swapped
        {u"2552", u"2255"},  // cells 2 and 4 swapped
        {u"5225", u"5522"},  // the digit of cell 1 comes first
        {u"5252", u"5522"},
        {u"5522", u"5522"},
    }};
    for (const Case& c : kCases) {
        ScriptedGame table;
        StartSolverOn(table, c.laid, kFirstMove);
        EXPECT_EQ(CurrentGuess(table.game), c.firstGuess) << Ascii(c.laid);
        // Two arrangements of the same two pairs agree in 0, 2 or 4 cells, so 1 and 3 are not
        // offered.
        EXPECT_EQ(EnabledAnswers(table.game.window), u"024") << Ascii(c.laid);
    }
}

TEST(SolveTwoPairs, FollowsItsDecisionTree)
{
    struct Case {
        TextView trail;
        TextView guess;  // X = 2, Y = 5
        Integer solverState;
        TextView enabled;
    };
    // After "2" four codes are left. 5225 scores 0 only against 2552, and 2 against 5252 and 2525.
    // After "22" the guess 5252 tells those two apart, as 2525 scores 0 against it.
    constexpr std::array<Case, 6> kCases{{
        {u"", u"2255", 6, u"024"},
        {u"0", u"5522", 7, u"4"},
        {u"2", u"5225", 8, u"024"},
        {u"20", u"2552", 7, u"4"},
        {u"22", u"5252", 9, u"04"},
        {u"220", u"2525", 7, u"4"},
    }};
    for (const Case& c : kCases) {
        SCOPED_TRACE(Ascii(c.trail));
        ScriptedGame table;
        StartSolverOn(table, u"2255", kFirstMove);
        for (const char16_t answer : c.trail) {
            PressAnswer(table.game, answer);
        }
        EXPECT_EQ(CurrentGuess(table.game), c.guess);
        EXPECT_EQ(table.game.state.solverState, c.solverState);
        EXPECT_EQ(EnabledAnswers(table.game.window), c.enabled);
    }
}

TEST(SolveTwoPairs, HonestAnswersFindEveryCodeFromEveryFirstArrangement)
{
    std::map<std::size_t, int> casesByGuesses;
    for (const Text& laid : Arrangements(u"2255")) {
        for (const Text& code : Arrangements(u"2255")) {
            SCOPED_TRACE("laid " + Ascii(laid) + ", code " + Ascii(code));
            ScriptedGame table;
            StartSolverOn(table, laid, kFirstMove);

            const HonestPlay play = PlayHonestly(table.game, code);

            EXPECT_TRUE(play.found);
            EXPECT_LE(table.game.state.moveCount, 9);
            ++casesByGuesses[play.guesses.size()];
        }
    }
    // Each of the 6 arrangements meets 6 codes: one is found at the first guess, two at the
    // second, two at the third and one at the fourth.
    EXPECT_EQ(casesByGuesses, (std::map<std::size_t, int>{{1, 6}, {2, 12}, {3, 12}, {4, 6}}));
}

}  // namespace
}  // namespace quorlendix::testing
