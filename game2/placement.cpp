#include "game2/placement.h"

#include <algorithm>
#include <array>

#include "game2/board2.h"
#include "game2/codes.h"
#include "game2/moves.h"
#include "game2/probes.h"

namespace quorlendix {

namespace {

constexpr TextView kNoPair = u"5";

// Five probes of different digits leave at least one digit unseen; with
// fewer, the lowest unseen one stands in with its count, whatever it is.
Text SixthDigit(const StateRecord& s)
{
    int digit = 1;
    while (AmongFirstProbes(s, kProbeCount, FourOf(DigitChar(digit)))) {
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
    const bool anyFree =
        std::ranges::any_of(std::array{1, 2, 3, 4}, [&s](int cell) { return s.cells.get(cell) == kFreeCell; });
    if (!anyFree) {
        return;
    }
    do {
        s.randDigit = static_cast<Integer>(DrawPlace(game.random));
    } while (s.cells.get(s.randDigit) != kFreeCell);
    s.cells.put(s.randDigit, digit);
}

}  // namespace

void PlaceDigits(Game& game)
{
    auto& s = game.state;
    s.probes.put(kSixthDigit, SixthDigit(s));
    s.probeHits.put(kSixthDigit, static_cast<Integer>(4 - HitsOfFirstProbes(s)));
    for (int cell = 1; cell <= 4; ++cell) {
        s.cells.put(cell, kFreeCell);
    }
    s.pairDigit = kNoPair;

    for (const int counted : kLayingOrder) {
        const Text digit = CharAt(s.probes.get(counted), 1);
        const int copies = s.probeHits.get(counted);
        for (int copy = 0; copy < copies; ++copy) {
            LayInFreeCell(game, digit);
        }
        if (copies == 2) {
            s.pairDigit = digit;
        }
    }

    if (s.probeHits.get(kSixthDigit) == 4) {  // every probe answered 0: the code is the sixth digit four times
        ShowGuess(game, s.probes.get(kSixthDigit));
        LeaveAnswers(game.window, u"4");
        DrawBoard2(game);
        s.endFlag = kForcedGuessShown;
    }
}

}  // namespace quorlendix
