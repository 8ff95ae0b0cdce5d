#include "game2/placement.h"

#include <algorithm>
#include <array>

#include "game2/board2.h"
#include "game2/codes.h"
#include "game2/decision_table.h"
#include "game2/solve_distinct.h"
#include "game2/solve_pair.h"
#include "game2/solve_triple.h"
#include "game2/solve_two_pairs.h"

namespace quorlendix {

namespace {

using enum Switch;

struct CountedDigit {
    Text StateRecord::*code;
    Integer StateRecord::*hits;
};

// The order in which the digits are laid: the sixth comes before the fourth
// and the fifth probe.
constexpr std::array<CountedDigit, 6> kLayingOrder{{
    {&StateRecord::probe1, &StateRecord::probeHits1},
    {&StateRecord::probe2, &StateRecord::probeHits2},
    {&StateRecord::probe3, &StateRecord::probeHits3},
    {&StateRecord::probe6, &StateRecord::probeHits6},
    {&StateRecord::secret, &StateRecord::probeHits4},
    {&StateRecord::probe5, &StateRecord::probeHits5},
}};

constexpr std::array kProbes{
    &StateRecord::probe1, &StateRecord::probe2, &StateRecord::probe3,
    &StateRecord::secret, &StateRecord::probe5,
};

constexpr TextView kNoPair = u"5";

bool Probed(const StateRecord& s, const Text& code)
{
    return std::ranges::any_of(kProbes, [&](Text StateRecord::*probe) { return s.*probe == code; });
}

// Five probes of different digits leave at least one digit unseen; with
// fewer, the lowest unseen one stands in with its count, whatever it is.
Text SixthDigit(const StateRecord& s)
{
    int digit = 1;
    while (Probed(s, FourOf(DigitChar(digit)))) {
        ++digit;
    }
    return FourOf(DigitChar(digit));
}

void LayInFreeCell(Game& game, const Text& digit)
{
    auto& s = game.state;
    // Answers the buttons allow never count more than four digits, so a cell
    // is always free; without this check, counts from answers no button could
    // give would draw for ever.
    const bool anyFree = std::ranges::any_of(std::array{1, 2, 3, 4}, [&s](int cell) {
        return s.cells.get(cell) == kFreeCell;
    });
    if (!anyFree) {
        return;
    }
    do {
        s.randDigit = static_cast<Integer>(DrawPlace(game.random));
    } while (s.cells.get(s.randDigit) != kFreeCell);
    s.cells.put(s.randDigit, digit);
}

using Counts = std::array<int, kLayingOrder.size()>;

Counts CountsOf(const StateRecord& s)
{
    Counts counts{};
    std::ranges::transform(kLayingOrder, counts.begin(), [&s](const CountedDigit& d) { return s.*d.hits; });
    return counts;
}

bool HasTriple(const Counts& c)
{
    return std::ranges::count(c, 3) > 0;
}

bool HasTwoPairs(const Counts& c)
{
    return std::ranges::count(c, 2) >= 2;
}

bool AllSingle(const Counts& c)
{
    return std::ranges::all_of(c, [](int n) { return n == 0 || n == 1; });
}

bool AnyShape(const Counts&)
{
    return true;
}

struct SolverChoice {
    bool (*fits)(const Counts&);
    Integer firstState;
    void (*solve)(Game&);
    TextView disableAfter;  // answer buttons the shape rules out after the first guess
};

// The first choice that fits decides. Three and one can only answer 2 or 4.
constexpr std::array kSolverChoices{
    SolverChoice{HasTriple, 2, SolveTriple, u"013"},
    SolverChoice{HasTwoPairs, 5, SolveTwoPairs, u""},
    SolverChoice{AllSingle, 13, SolveDistinct, u""},
    SolverChoice{AnyShape, 10, SolvePair, u""},  // one pair and two single digits
};

// "3" is never a possible answer: two arrangements of the same four digits
// never agree in exactly three places.
constexpr ButtonPattern kSolverStart{On, On, On, On, Off, On, Off, Off, On, Off};

}  // namespace

void PlaceDigits(Game& game)
{
    auto& s = game.state;
    s.probe6 = SixthDigit(s);
    s.probeHits6 = static_cast<Integer>(4 - (s.probeHits1 + s.probeHits2 + s.probeHits3 + s.probeHits4 + s.probeHits5));
    for (int cell = 1; cell <= 4; ++cell) {
        s.cells.put(cell, kFreeCell);
    }
    s.pairDigit = kNoPair;

    for (const CountedDigit& counted : kLayingOrder) {
        const Text digit = CharAt(s.*counted.code, 1);
        const int copies = s.*counted.hits;
        for (int copy = 0; copy < copies; ++copy) {
            LayInFreeCell(game, digit);
        }
        if (copies == 2) {
            s.pairDigit = digit;
        }
    }

    if (s.probeHits6 == 4) {  // every probe answered 0: the code is the sixth digit four times
        SwitchAnswerButtons(game.window, u"", u"0123");
        ShowGuess(game, s.probe6);
        DrawBoard2(game);
        s.endFlag = kForcedGuessShown;
    }
}

void ChooseSolver(Game& game)
{
    auto& s = game.state;
    if (s.probeHits6 == 4) {
        return;  // the final guess is already shown
    }
    game.window.apply(kSolverStart);
    const Counts counts = CountsOf(s);
    const SolverChoice& choice = *std::ranges::find_if(kSolverChoices, [&counts](const SolverChoice& c) {
        return c.fits(counts);
    });
    s.solverState = choice.firstState;
    choice.solve(game);
    SwitchAnswerButtons(game.window, u"", choice.disableAfter);
}

}  // namespace quorlendix
