#include <algorithm>
#include <array>
#include <limits>

#include <gtest/gtest.h>

#include "game2/solve_distinct.h"
#include "game2/solve_pair.h"
#include "game2/solve_triple.h"
#include "game2/solve_two_pairs.h"
#include "game2/tests/game2_helpers.h"

namespace quorlendix::testing {
namespace {

// The answers given in a state go to its solver: three and one from the end
// of the probing to 4, two pairs 5 to 9, one pair 10 to 12, four different
// digits from 13 up.
TEST(Solvers, TakeTheAnswersOfTheirStates)
{
    struct Case {
        Integer state;
        void (*solver)(Game&);
    };
    constexpr std::array<Case, 8> kCases{{
        {1, SolveTriple},
        {4, SolveTriple},
        {5, SolveTwoPairs},
        {9, SolveTwoPairs},
        {10, SolvePair},
        {12, SolvePair},
        {13, SolveDistinct},
        {std::numeric_limits<Integer>::max(), SolveDistinct},
    }};
    EXPECT_EQ(SolverAt(0), nullptr) << "the probing";
    for (const Case& c : kCases) {
        const Solver* solver = SolverAt(c.state);
        ASSERT_NE(solver, nullptr) << c.state;
        EXPECT_EQ(solver->solve, c.solver) << c.state;
    }
}

// Whatever a new solver adds to the table: no state after the probing is
// left without a solver or given to two, and each solver starts in a state
// of its own.
TEST(Solvers, ShareTheStatesAfterTheProbingWithoutGapOrOverlap)
{
    for (int state = solver_state::kProbingEnded; state <= solver_state::kHighest; ++state) {
        const auto owners = std::ranges::count_if(
            Solvers(), [state](const Solver& solver) { return state >= solver.fromState && state <= solver.toState; });
        ASSERT_EQ(owners, 1) << state;
    }
    for (const Solver& solver : Solvers()) {
        EXPECT_EQ(SolverAt(solver.firstState), &solver) << solver.firstState;
    }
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
        EXPECT_FALSE(window.isEnabled(Button::Command7) || window.isEnabled(Button::Command8) ||
                     window.isEnabled(Button::Command10));
    }
}

TEST(ChooseSolver, AnyTwoCountsOfTwoAreTwoPairs)
{
    for (std::size_t i = 0; i < kLayingOrder.size(); ++i) {
        for (std::size_t j = i + 1; j < kLayingOrder.size(); ++j) {
            ScriptedGame table;
            auto& s = table.game.state;
            for (const int digit : kLayingOrder) {
                s.probeHits.put(digit, 0);
            }
            s.probeHits.put(kLayingOrder[i], 2);
            s.probeHits.put(kLayingOrder[j], 2);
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
    s.probeHits.put(kSixthDigit, 4);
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
