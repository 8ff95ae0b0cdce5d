#pragma once
// The solvers that finish a Game 2 once its digits are counted and laid: the
// values of solverState, which tell who takes the next answer, and the one
// table that both the choice of a solver and the intake of answers read.

#include <limits>
#include <span>

#include "app/core/game.h"
#include "game2/probes.h"

namespace quorlendix {

// solverState, the states of every solver included. A new solver takes
// states of its own here and a row of kSolvers in solvers.cpp.
namespace solver_state {
// kProbingEnded stays while a forced final guess is shown.
enum : Integer { kProbing = 0, kProbingEnded = 1, kHighest = std::numeric_limits<Integer>::max() };

namespace triple {
enum : Integer { kFirstCall = 2, kFirstGuessShown = 3, kPlacesDrawn = 4 };
}
namespace two_pairs {
enum : Integer {
    kFirstCall = 5,
    kFirstGuessShown = 6,
    kLastGuessShown = 7,
    kSecondGuessShown = 8,
    kThirdGuessShown = 9
};
}
namespace pair {  // 11 is never set
enum : Integer { kFirstCall = 10, kLaterCalls = 12 };
}
namespace distinct {
enum : Integer { kFirstCall = 13, kLaterCalls = 14 };
}
}  // namespace solver_state

struct Solver {
    bool (*fits)(const DigitCounts& counts);  // the shape of code it finishes
    void (*solve)(Game& game);
    Integer firstState;  // set by the choice before its first call
    // The answers given in these states go to it.
    Integer fromState;
    Integer toState;
    TextView answersAfterFirstGuess;  // left by the choice after the first call
};

// Every solver, in the order in which the choice tries their shapes.
std::span<const Solver> Solvers();

// The solver that takes the answers in this state; none while probing.
const Solver* SolverAt(Integer solverState);

// Hands the laid arrangement to the solver of its shape, which shows its
// first guess, and sets the answer buttons that guess leaves. A forced final
// guess, already shown, is left alone.
void ChooseSolver(Game& game);

}  // namespace quorlendix
