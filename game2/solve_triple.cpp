#include "game2/solve_triple.h"

#include "game1/text_positions.h"
#include "game2/codes.h"
#include "game2/decision_table.h"

namespace quorlendix {

namespace {

// solverState
constexpr Integer kFirstGuessShown = 3;
constexpr Integer kPlacesDrawn = 4;

constexpr int kDrawAttempts = 100;

// The tripled digit into probe2, the single one into probe3, and the place
// of the single one in the first guess as the first place tried.
void ReadDigits(Game& game)
{
    auto& s = game.state;
    const Text c1 = s.cells.get(1);
    const Text c2 = s.cells.get(2);
    const Text c3 = s.cells.get(3);
    const Text c4 = s.cells.get(4);
    if (c1 == c2) {
        s.probe2 = c1;
        s.probe3 = c3 == c1 ? c4 : c3;
    } else {  // then cells 3 and 4 both hold the tripled digit
        s.probe2 = c3;
        s.probe3 = c1 == c3 ? c2 : c1;
    }
    at(game, s.probe3, JoinCells(s, kAsLaid));
    s.score = Text(1, DigitChar(s.foundPos));
}

// entry := the place; tells whether it is still untried.
bool TryPlace(Game& game, int place)
{
    auto& s = game.state;
    s.entry = Text(1, DigitChar(place));
    at(game, s.entry, s.score);
    return s.foundPos == 0;
}

// A generator that keeps hitting tried places must not make the solver guess
// one of them again: its answer could then be neither 2 nor 4. The lowest
// untried place takes over after the last attempt.
void ChooseUntriedPlace(Game& game)
{
    for (int attempt = 0; attempt < kDrawAttempts; ++attempt) {
        if (TryPlace(game, DrawPlace(game.random))) {
            return;
        }
    }
    for (int place = 1; place <= 4; ++place) {
        if (TryPlace(game, place)) {
            return;
        }
    }
}

}  // namespace

void SolveTriple(Game& game)
{
    auto& s = game.state;
    if (s.solverState < kFirstGuessShown) {
        MakeMove(game, {kAsLaid});
        s.solverState = kFirstGuessShown;
        return;
    }
    if (s.solverState == kFirstGuessShown) {
        s.solverState = kPlacesDrawn;
        ReadDigits(game);
    }
    ChooseUntriedPlace(game);
    ++s.positionTries;
    if (s.positionTries > 2) {  // the single digit has one place left: the answer is 4
        SwitchAnswerButtons(game.window, u"", u"2");
    }
    s.score += s.entry;
    const Text tripled = CharAt(s.probe2, 1);
    PutAt(game, tripled + tripled + tripled + tripled, static_cast<Integer>(AnswerValue(s.entry)), s.probe3);
    ShowGuess(game, s.work);
}

}  // namespace quorlendix
