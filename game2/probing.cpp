#include "game2/probing.h"

#include <array>
#include <string_view>

#include "game2/codes.h"
#include "game2/decision_table.h"
#include "game2/placement.h"

namespace quorlendix {

namespace {

using namespace std::string_view_literals;

struct Probe {
    Text StateRecord::*code;
    Integer StateRecord::*hits;
    void (*pick)(Game&);  // none for the first probe, which the start draws
};

// In the order shown; the fourth lives in secret, Game 1's variable.
constexpr std::array<Probe, 5> kProbes{{
    {&StateRecord::probe1, &StateRecord::probeHits1, nullptr},
    {&StateRecord::probe2, &StateRecord::probeHits2, PickProbe2},
    {&StateRecord::probe3, &StateRecord::probeHits3, PickProbe3},
    {&StateRecord::secret, &StateRecord::probeHits4, PickProbe4},
    {&StateRecord::probe5, &StateRecord::probeHits5, PickProbe5},
}};

constexpr int kProbeCount = static_cast<int>(kProbes.size());
constexpr Integer kProbingEnded = 1;

const Probe& ProbeOfMove(int move)
{
    return kProbes[static_cast<std::size_t>(move - 1)];
}

int HitsOfFirst(const StateRecord& s, int probes)
{
    int sum = 0;
    for (int n = 1; n <= probes; ++n) {
        sum += s.*ProbeOfMove(n).hits;
    }
    return sum;
}

bool ShownBefore(const StateRecord& s, int probe, const Text& code)
{
    for (int n = 1; n < probe; ++n) {
        if (s.*ProbeOfMove(n).code == code) {
            return true;
        }
    }
    return false;
}

void DrawUnseenProbe(Game& game, int probe)
{
    auto& s = game.state;
    Text& code = s.*ProbeOfMove(probe).code;
    do {
        s.randDigit = static_cast<Integer>(DrawDigit(game.random));
        code = FourOf(DigitChar(s.randDigit));
    } while (ShownBefore(s, probe, code));
}

char16_t PartnerOf(char16_t digit)
{
    return static_cast<char16_t>(AnswerValue(digit) % 2 == 1 ? digit + 1 : digit - 1);
}

// A new probe's digit differs from every earlier one, so it stands in at
// most 4 - T places of the code, T being the places the earlier ones took.
void NarrowProbeAnswers(Game& game)
{
    const int taken = HitsOfFirst(game.state, kProbeCount - 1);
    for (const char16_t caption : u"234"sv) {
        if (AnswerValue(caption) > 4 - taken) {
            game.window.setEnabled(DigitButton(caption), false);
        }
    }
}

}  // namespace

void TakeProbeAnswer(Game& game)
{
    auto& s = game.state;
    const int answered = s.moveCount - 1;
    if (answered >= 1 && answered <= kProbeCount) {
        s.*ProbeOfMove(answered).hits = static_cast<Integer>(AnswerValue(s.pressed));
        s.answers.put(answered, s.pressed);
    }
    if (HitsOfFirst(s, kProbeCount) > 3 || s.moveCount > kProbeCount) {
        s.solverState = kProbingEnded;
        PlaceDigits(game);
        ChooseSolver(game);
        return;
    }
    NextProbe(game);
    NarrowProbeAnswers(game);
}

void NextProbe(Game& game)
{
    auto& s = game.state;
    const int move = s.moveCount;
    if (move < 1 || move > kProbeCount) {
        return;
    }
    const Probe& probe = ProbeOfMove(move);
    if (probe.pick != nullptr) {
        probe.pick(game);
    }
    s.guesses.put(move, s.*probe.code);
}

void PickProbe2(Game& game)
{
    auto& s = game.state;
    s.randDigit = static_cast<Integer>(DrawDigit(game.random));
    s.probe2 = FourOf(DigitChar(s.randDigit));
    if (s.probe2 == s.probe1) {
        s.probe2 = FourOf(PartnerOf(DigitChar(s.randDigit)));
    }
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
