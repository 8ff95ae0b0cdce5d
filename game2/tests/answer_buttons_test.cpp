#include <gtest/gtest.h>

#include <array>

#include "game2/tests/game2_support.h"

namespace quorlendix::testing {
namespace {

// For every solver and every trail of answers the buttons allow: the answer
// buttons left enabled are exactly the answers that a code still possible
// can give to the guess shown, save where "4" stays enabled after a guess
// that only splits the codes left.
TEST(AnswerButtons, LeaveExactlyTheAnswersACodeStillPossibleCanGive)
{
    struct Case {
        const char* solver;
        TextView laid;
        std::size_t trails;                  // the trails the buttons allow
        std::vector<Text> fourOutOfReach;
    };
    const std::array<Case, 4> kCases{{
        {"three and one", u"5525", 3, {}},
        {"two pairs", u"2552", 5, {}},
        {"one pair", u"3531", 11, {}},
        // The guess after "10" keeps W in place, which the answer 0 to
        // W X Z Y has ruled out: a fourth such point beside the three the
        // others show.
        {"four different", u"3614", 27, {u"0", u"01", u"1", u"10"}},
    }};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.solver);
        const TrailWalk walk = WalkEveryTrail(
            [&c](ScriptedGame& table) {
                StartSolverOn(table, c.laid, 6);
                for (int draw = 0; draw < 3; ++draw) {
                    table.random.push({PlaceValue(1), PlaceValue(2), PlaceValue(3), PlaceValue(4)});
                }
            },
            c.laid);
        EXPECT_EQ(walk.fault, "");
        EXPECT_EQ(walk.trails.size(), c.trails);
        EXPECT_EQ(walk.fourOutOfReach, c.fourOutOfReach);
    }
}

}  // namespace
}  // namespace quorlendix::testing
