#include "game2/solvers.h"

#include <algorithm>
#include <array>

#include "game2/moves.h"
#include "game2/solve_distinct.h"
#include "game2/solve_pair.h"
#include "game2/solve_triple.h"
#include "game2/solve_two_pairs.h"

namespace quorlendix {

namespace {

using namespace solver_state;

bool HasTriple(const DigitCounts& c)
{
    return std::ranges::count(c, 3) > 0;
}

bool HasTwoPairs(const DigitCounts& c)
{
    return std::ranges::count(c, 2) >= 2;
}

bool AllSingle(const DigitCounts& c)
{
    return std::ranges::all_of(c, [](int n) { return n == 0 || n == 1; });
}

bool AnyShape(const DigitCounts&)
{
    return true;
}

// The first shape that fits decides. "3" is never left: two arrangements of
// the same four digits never agree in exactly three places. Every guess of
// three and one is one of its four codes, which answer 2 until one answers
// 4; every guess of two pairs is one of its six, which answer 0, 2 or 4.
constexpr std::array kSolvers{
    Solver{HasTriple, SolveTriple, triple::kFirstCall, kProbingEnded, triple::kPlacesDrawn, u"24"},
    Solver{HasTwoPairs, SolveTwoPairs, two_pairs::kFirstCall, two_pairs::kFirstCall, two_pairs::kThirdGuessShown,
           u"024"},
    Solver{AllSingle, SolveDistinct, distinct::kFirstCall, distinct::kFirstCall, kHighest, u"0124"},
    Solver{AnyShape, SolvePair, pair::kFirstCall, pair::kFirstCall, pair::kLaterCalls,  // one pair and two singles
           u"0124"},
};

}  // namespace

std::span<const Solver> Solvers()
{
    return kSolvers;
}

const Solver* SolverAt(Integer solverState)
{
    const auto* solver = std::ranges::find_if(kSolvers, [solverState](const Solver& candidate) {
        return solverState >= candidate.fromState && solverState <= candidate.toState;
    });
    return solver == kSolvers.end() ? nullptr : solver;
}

void ChooseSolver(Game& game)
{
    auto& s = game.state;
    if (s.probeHits.get(kSixthDigit) == 4) {
        return;  // the final guess is already shown
    }
    const DigitCounts counts = CountsOf(s);
    const Solver& solver = *std::ranges::find_if(kSolvers, [&counts](const Solver& c) { return c.fits(counts); });
    s.solverState = solver.firstState;
    solver.solve(game);
    LeaveAnswers(game.window, solver.answersAfterFirstGuess);
}

}  // namespace quorlendix
