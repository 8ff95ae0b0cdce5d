#include "game2/solve_two_pairs.h"

#include <algorithm>
#include <array>

#include "game2/decision_table.h"

namespace quorlendix {

namespace {

// solverState
constexpr Integer kFirstCall = 5;
constexpr Integer kFirstGuessShown = 6;
constexpr Integer kLastGuessShown = 7;
constexpr Integer kSecondGuessShown = 8;
constexpr Integer kThirdGuessShown = 9;

// Every swap goes through probe2, which keeps the digit moved out of cell i.
void SwapCells(StateRecord& s, int i, int j)
{
    s.probe2 = s.cells.get(i);
    s.cells.put(i, s.cells.get(j));
    s.cells.put(j, s.probe2);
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

void ReadDigits(StateRecord& s)
{
    if (s.cells.get(1) != s.cells.get(2)) {
        s.probe2 = s.cells.get(1);
        s.probe3 = s.cells.get(2);
    } else if (s.cells.get(1) != s.cells.get(3)) {
        s.probe2 = s.cells.get(1);
        s.probe3 = s.cells.get(3);
    }
}

// No place holds its digit: the other digit belongs there.
void ExchangeDigits(StateRecord& s)
{
    for (int cell = 1; cell <= 4; ++cell) {
        s.cells.put(cell, s.cells.get(cell) == s.probe2 ? s.probe3 : s.probe2);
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

constexpr unsigned StateBit(Integer state)
{
    return 1U << static_cast<unsigned>(state);
}

struct Step {
    TextView answer;
    unsigned fromStates;  // StateBit of each state the step applies in
    Integer toState;
    void (*rearrange)(StateRecord&);
    TextView disable;
};

// The first step that applies decides.
constexpr std::array kSteps{
    Step{u"0", StateBit(kFirstGuessShown) | StateBit(kSecondGuessShown) | StateBit(kThirdGuessShown),
         kLastGuessShown, ExchangeDigits, u"02"},
    Step{u"2", StateBit(kFirstGuessShown), kSecondGuessShown, SwapFirstCell, u""},
    Step{u"2", StateBit(kSecondGuessShown), kThirdGuessShown, SwapLastCell, u"2"},
};

bool ReadsDigits(Integer state, const Text& answer)
{
    return state == kFirstGuessShown
        || (answer == u"0" && (state == kSecondGuessShown || state == kThirdGuessShown));
}

}  // namespace

void SolveTwoPairs(Game& game)
{
    auto& s = game.state;
    if (s.solverState == kFirstCall) {
        s.solverState = kFirstGuessShown;
        BringIntoPairs(s);
        MakeMove(game, {kAsLaid, u"024", u"13"});  // every guess is one of the codes: 1 and 3 never fit
        return;
    }
    const Text& answer = s.pressed;
    if (ReadsDigits(s.solverState, answer)) {
        ReadDigits(s);
    }
    const Integer from = s.solverState;
    const auto step = std::ranges::find_if(kSteps, [&answer, from](const Step& st) {
        return st.answer == answer && (st.fromStates & StateBit(from)) != 0;
    });
    TextView disable;
    if (step != kSteps.end()) {
        s.solverState = step->toState;
        step->rearrange(s);
        disable = step->disable;
    }
    MakeMove(game, {kAsLaid, u"", disable});
}

}  // namespace quorlendix
