#include "game2/probing.h"

#include <array>
#include <cstddef>

#include "game2/codes.h"
#include "game2/moves.h"
#include "game2/placement.h"
#include "game2/probes.h"
#include "game2/solvers.h"

namespace quorlendix {

namespace {

// By the probe each one draws; the start of the game draws the first.
constexpr auto kPicks = std::to_array<void (*)(Game&)>({nullptr, PickProbe2, PickProbe3, PickProbe4, PickProbe5});
static_assert(kPicks.size() == kProbeCount, "every probe has its pick");

void DrawUnseenProbe(Game& game, int probe)
{
    auto& s = game.state;
    Text code;
    do {
        s.randDigit = static_cast<Integer>(DrawDigit(game.random));
        code = FourOf(DigitChar(s.randDigit));
    } while (AmongFirstProbes(s, probe - 1, code));
    s.probes.put(probe, code);
}

// The partners are 1 and 2, 3 and 4, 5 and 6.
int PartnerOf(int digit)
{
    return digit % 2 == 1 ? digit + 1 : digit - 1;
}

// A new probe's digit differs from every earlier one, so it stands in at
// most 4 - T places of the code, T being the places the earlier ones took
// (at most 3 while the probing goes on): it leaves the answers 0 to 4 - T.
void LeaveProbeAnswers(Game& game)
{
    constexpr TextView kEveryAnswer = u"01234";
    const int taken = HitsOfFirstProbes(game.state, kProbeCount - 1);
    LeaveAnswers(game.window, kEveryAnswer.substr(0, static_cast<std::size_t>(5 - taken)));
}

}  // namespace

void TakeProbeAnswer(Game& game)
{
    auto& s = game.state;
    const int answered = s.moveCount - 1;
    if (answered >= 1 && answered <= kProbeCount) {
        s.probeHits.put(answered, static_cast<Integer>(AnswerValue(s.pressed)));
        s.answers.put(answered, s.pressed);
    }
    if (HitsOfFirstProbes(s) > 3 || s.moveCount > kProbeCount) {
        s.solverState = solver_state::kProbingEnded;
        PlaceDigits(game);
        ChooseSolver(game);
        return;
    }
    NextProbe(game);
    LeaveProbeAnswers(game);
}

void NextProbe(Game& game)
{
    auto& s = game.state;
    const int move = s.moveCount;
    if (move < 1 || move > kProbeCount) {
        return;
    }
    if (const auto pick = kPicks[static_cast<std::size_t>(move - 1)]) {
        pick(game);
    }
    s.guesses.put(move, s.probes.get(move));
}

void PickProbe2(Game& game)
{
    auto& s = game.state;
    s.randDigit = static_cast<Integer>(DrawDigit(game.random));
    const Text drawn = FourOf(DigitChar(s.randDigit));
    s.probes.put(2, drawn == s.probes.get(1) ? FourOf(DigitChar(PartnerOf(s.randDigit))) : drawn);
}

void PickProbe3(Game& game)
{
    DrawUnseenProbe(game, 3);
}

void PickProbe4(Game& game)
{
    DrawUnseenProbe(game, 4);
}

void PickProbe5(Game& game)
{
    DrawUnseenProbe(game, 5);
}

}  // namespace quorlendix
