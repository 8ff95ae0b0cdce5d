#include "game2/start_and_answers.h"

#include "game2/board2.h"
#include "game2/codes.h"
#include "game2/moves.h"
#include "game2/probing.h"
#include "game2/solvers.h"

namespace quorlendix {

namespace {

constexpr int kMoveSlots = 10;  // no game passes move 10

// Every count starts at 0 and the probes after the first read "8888" until
// they are shown; the sixth digit looks for the lowest digit that no probe
// showed.
void SetStartValues(StateRecord& s)
{
    s.positionTries = 0;
    s.moveCount = 0;
    for (int counted = 1; counted <= kSixthDigit; ++counted) {
        s.probeHits.put(counted, 0);
    }
    for (int later = 2; later <= kProbeCount; ++later) {
        s.probes.put(later, kProbeNotShown);
    }
    s.probes.put(kSixthDigit, kSixthDigitUnknown);
}

// Never reseeded from the clock: the whole game follows from the minute plus
// the second and the player's answers.
void ReseedFromStartTime(Game& game)
{
    const ClockTime now = game.clock.now();
    game.random.reseed(-(now.second + now.minute));
}

}  // namespace

void StartGame2(Game& game)
{
    auto& s = game.state;
    for (int k = 1; k <= kMoveSlots; ++k) {
        s.guesses.put(k, kNoGuess);
        s.answers.put(k, u"");
    }
    SetStartValues(s);
    ReseedFromStartTime(game);
    s.randDigit = static_cast<Integer>(DrawDigit(game.random));
    s.probes.put(1, FourOf(DigitChar(s.randDigit)));
    s.solverState = solver_state::kProbing;
    s.endFlag = kGameRuns;
    game.window.clear();
    TakeAnswer(game);  // with no move yet, this shows the first probe as move 1, with every answer left
}

void TakeAnswer(Game& game)
{
    auto& s = game.state;
    if (s.moveCount >= decltype(s.guesses)::last) {
        return;  // no button answers past the last move the board holds
    }
    if (s.endFlag != kGameRuns) {
        ++s.endFlag;
        if (s.endFlag == kPlayerError) {  // the forced final guess answered with less than 4
            s.answers.put(s.moveCount, s.pressed);
            DrawBoard2(game);
            return;
        }
    }
    const int answered = s.moveCount;
    ++s.moveCount;
    if (const Solver* solver = SolverAt(s.solverState)) {
        s.answers.put(answered, s.pressed);
        solver->solve(game);
    } else {
        TakeProbeAnswer(game);
    }
    DrawBoard2(game);
}

void CodeFound(Game& game)
{
    auto& s = game.state;
    game.window.apply(patterns::Idle);
    s.endFlag = kCodeFound;
    s.answers.put(s.moveCount, s.pressed);  // the found guess stays the current move
    DrawBoard2(game);
}

}  // namespace quorlendix
