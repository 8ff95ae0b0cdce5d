#include "game2/solve_triple.h"

#include "game1/text_positions.h"
#include "game2/moves.h"
#include "game2/solvers.h"

namespace quorlendix {

namespace {

using namespace solver_state::triple;

constexpr int kDrawAttempts = 100;
constexpr int kLastPlace = 4;

// The tripled and the single digit, and the place of the single one in the
// first guess as the first place tried.
void ReadDigits(Game& game)
{
    auto& s = game.state;
    const Text c1 = s.cells.get(1);
    const Text c2 = s.cells.get(2);
    const Text c3 = s.cells.get(3);
    const Text c4 = s.cells.get(4);
    if (c1 == c2) {
        s.tripledDigit = c1;
        s.singleDigit = c3 == c1 ? c4 : c3;
    } else {  // then cells 3 and 4 both hold the tripled digit
        s.tripledDigit = c3;
        s.singleDigit = c1 == c3 ? c2 : c1;
    }
    at(game, s.singleDigit, JoinCells(s, kAsLaid));
    s.placesTried = Text(1, DigitChar(s.foundPos));
}

bool Untried(Game& game, int place)
{
    at(game, Text(1, DigitChar(place)), game.state.placesTried);
    return game.state.foundPos == 0;
}

// A generator that keeps hitting tried places must not make the solver guess
// one of them again: its answer could then be neither 2 nor 4. The lowest
// untried place takes over after the last attempt; only answers no button
// allows try every place, and then the last one is taken again.
int ChooseUntriedPlace(Game& game)
{
    for (int attempt = 0; attempt < kDrawAttempts; ++attempt) {
        const int place = DrawPlace(game.random);
        if (Untried(game, place)) {
            return place;
        }
    }
    int place = 1;
    while (!Untried(game, place) && place < kLastPlace) {
        ++place;
    }
    return place;
}

}  // namespace

void SolveTriple(Game& game)
{
    auto& s = game.state;
    if (s.solverState < kFirstGuessShown) {
        ShowGuess(game, JoinCells(s, kAsLaid));
        s.solverState = kFirstGuessShown;
        return;
    }
    if (s.solverState == kFirstGuessShown) {
        s.solverState = kPlacesDrawn;
        ReadDigits(game);
    }
    const int place = ChooseUntriedPlace(game);
    ++s.positionTries;
    s.placesTried += DigitChar(place);
    const Text tripled = CharAt(s.tripledDigit, 1);
    PutAt(game, tripled + tripled + tripled + tripled, static_cast<Integer>(place), s.singleDigit);
    ShowGuess(game, s.work);
    if (s.positionTries > 2) {  // the single digit has one place left: the guess is the code
        LeaveAnswers(game.window, u"4");
    }
}

}  // namespace quorlendix
