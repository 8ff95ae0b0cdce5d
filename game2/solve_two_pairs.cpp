#include "game2/solve_two_pairs.h"

#include <algorithm>
#include <array>

#include "game2/moves.h"
#include "game2/solvers.h"

namespace quorlendix {

namespace {

using namespace solver_state::two_pairs;

void SwapCells(StateRecord& s, int i, int j)
{
    const Text moved = s.cells.get(i);
    s.cells.put(i, s.cells.get(j));
    s.cells.put(j, moved);
}

// Swaps cell i with the first of j and k that holds the other digit.
void SwapWithOtherDigit(StateRecord& s, int i, int j, int k)
{
    if (s.cells.get(i) != s.cells.get(j)) {
        SwapCells(s, i, j);
    } else if (s.cells.get(i) != s.cells.get(k)) {
        SwapCells(s, i, k);
    }
}

// X in cells 1 and 2, Y in cells 3 and 4, X being the digit of cell 1.
void BringIntoPairs(StateRecord& s)
{
    if (s.cells.get(1) != s.cells.get(2)) {
        SwapCells(s, 2, s.cells.get(1) == s.cells.get(3) ? 3 : 4);
    }
}

// The two digits of the code, as the cells hold them.
void ReadDigits(StateRecord& s)
{
    if (s.cells.get(1) != s.cells.get(2)) {
        s.firstPairDigit = s.cells.get(1);
        s.secondPairDigit = s.cells.get(2);
    } else if (s.cells.get(1) != s.cells.get(3)) {
        s.firstPairDigit = s.cells.get(1);
        s.secondPairDigit = s.cells.get(3);
    }
}

// No place holds its digit: the other digit belongs there.
void ExchangeDigits(StateRecord& s)
{
    for (int cell = 1; cell <= 4; ++cell) {
        s.cells.put(cell, s.cells.get(cell) == s.firstPairDigit ? s.secondPairDigit : s.firstPairDigit);
    }
}

void SwapFirstCell(StateRecord& s)
{
    SwapWithOtherDigit(s, 1, 2, 3);
}

void SwapLastCell(StateRecord& s)
{
    SwapWithOtherDigit(s, 4, 3, 2);
}

// What an answer does in a state: the digits read or not, the cells
// rearranged for the next guess, the next state and the answers that guess
// leaves. After every guess the buttons allow only these answers and "4".
struct Step {
    TextView answer;
    Integer from;
    bool readsDigits;
    void (*rearrange)(StateRecord&);
    Integer to;
    TextView answersLeft;
};

constexpr std::array kSteps{
    Step{u"0", kFirstGuessShown, true, ExchangeDigits, kLastGuessShown, u"4"},
    Step{u"2", kFirstGuessShown, true, SwapFirstCell, kSecondGuessShown, u"024"},
    Step{u"0", kSecondGuessShown, true, ExchangeDigits, kLastGuessShown, u"4"},
    Step{u"2", kSecondGuessShown, false, SwapLastCell, kThirdGuessShown, u"04"},
    Step{u"0", kThirdGuessShown, true, ExchangeDigits, kLastGuessShown, u"4"},
};

}  // namespace

void SolveTwoPairs(Game& game)
{
    auto& s = game.state;
    if (s.solverState == kFirstCall) {
        s.solverState = kFirstGuessShown;
        BringIntoPairs(s);
    } else {
        const auto step = std::ranges::find_if(kSteps, [&s](const Step& candidate) {
            return candidate.answer == s.pressed && candidate.from == s.solverState;
        });
        if (step != kSteps.end()) {  // else an answer no button allows: the same guess again
            if (step->readsDigits) {
                ReadDigits(s);
            }
            step->rearrange(s);
            s.solverState = step->to;
            LeaveAnswers(game.window, step->answersLeft);
        }
    }
    ShowGuess(game, JoinCells(s, kAsLaid));
}

}  // namespace quorlendix
