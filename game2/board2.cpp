#include "game2/board2.h"

#include <algorithm>
#include <array>
#include <limits>

#include "app/end_messages.h"
#include "game2/codes.h"
#include "game2/probing.h"
#include "game2/solve_distinct.h"
#include "game2/solve_pair.h"
#include "game2/solve_triple.h"
#include "game2/solve_two_pairs.h"

namespace quorlendix {

namespace {

using enum Switch;

// "Игра 1", "0" to "4" and "Игра 2"; "5", "6" and "<" stay off throughout.
constexpr ButtonPattern kGame2Start{On, On, On, On, On, On, Off, Off, On, Off};

constexpr int kMoveSlots = 10;  // no game passes move 10

// Which solver takes the answers, by solverState; 0 is the probing.
struct SolverRange {
    Integer first;
    Integer last;
    void (*solve)(Game&);
};

constexpr std::array kSolverRanges{
    SolverRange{1, 4, SolveTriple},
    SolverRange{5, 9, SolveTwoPairs},
    SolverRange{10, 12, SolvePair},
    SolverRange{13, std::numeric_limits<Integer>::max(), SolveDistinct},
};

const SolverRange* SolverFor(Integer solverState)
{
    const auto range = std::ranges::find_if(kSolverRanges, [solverState](const SolverRange& r) {
        return solverState >= r.first && solverState <= r.last;
    });
    return range == kSolverRanges.end() ? nullptr : &*range;
}

// The probes after the first read "8888" until they are shown; the sixth
// digit looks for the lowest digit that no probe showed.
void SetStartValues(StateRecord& s)
{
    s.positionTries = 0;
    s.probeHits1 = 0;
    s.secret = kProbeNotShown;
    s.probe2 = kProbeNotShown;
    s.probe3 = kProbeNotShown;
    s.probeHits6 = 0;
    s.moveCount = 0;
    s.probeHits2 = 0;
    s.probeHits3 = 0;
    s.probeHits4 = 0;
    s.probeHits5 = 0;
    s.probe5 = kProbeNotShown;
    s.probe6 = kSixthDigitUnknown;
}

// Never reseeded from the clock: the whole game follows from the minute plus
// the second and the player's answers.
void ReseedFromStartTime(Game& game)
{
    const ClockTime now = game.clock.now();
    game.random.reseed(-(now.second + now.minute));
}

void PlaceText(WindowModel& window, int x, int y, TextView text)
{
    window.placeCursor(x, y);
    window.print(text);
}

// Only the two game buttons stay usable.
void ShowPlayerError(WindowModel& window)
{
    PrintEndMessage(window, kErrorMessageX, colours::Blue, kPlayerErrorMessage);
    window.apply(patterns::Idle);
}

// The number of the move that found the code, beside its row, and the
// message below the board, where Game 1 puts its own.
void ShowCodeFound(Game& game)
{
    auto& window = game.window;
    const int move = game.state.loopIndex;
    window.setColour(colours::Blue);
    window.plotPoint(move < 10 ? 1050 : 850, RowY(move));  // two digits start further left
    window.setFontSize(kLargeFontSize);
    window.print(DecimalText(move));
    window.setFontSize(kNormalFontSize);
    PrintSolvedMessage(window);
}

}  // namespace

void StartGame2(Game& game)
{
    auto& s = game.state;
    game.window.apply(kGame2Start);
    for (int k = 1; k <= kMoveSlots; ++k) {
        s.guesses.put(k, kNoGuess);
        s.answers.put(k, u"");
    }
    SetStartValues(s);
    ReseedFromStartTime(game);
    s.randDigit = static_cast<Integer>(DrawDigit(game.random));
    s.probe1 = FourOf(DigitChar(s.randDigit));
    s.solverState = 0;
    s.endFlag = kGameRuns;
    game.window.clear();
    TakeAnswer(game);  // with no move yet, this shows the first probe as move 1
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
    if (const SolverRange* solver = SolverFor(s.solverState)) {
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

void DrawBoard2(Game& game)
{
    auto& s = game.state;
    auto& window = game.window;
    window.setFontSize(kLargeFontSize);
    s.loopIndex = 0;
    while (s.loopIndex < s.moveCount) {
        ++s.loopIndex;
        const int y = RowY(s.loopIndex);
        PlaceText(window, kGuessX, y, s.guesses.get(s.loopIndex));
        PlaceText(window, kAnswerX, y, s.answers.get(s.loopIndex));
    }
    window.setFontSize(kNormalFontSize);

    if (s.guesses.get(s.moveCount) == kNoGuess || s.endFlag == kPlayerError) {
        ShowPlayerError(window);
    }
    if (s.endFlag == kCodeFound) {
        ShowCodeFound(game);
    }
}

}  // namespace quorlendix
