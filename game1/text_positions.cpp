/*
 * Finds and replaces single characters in four-place codes, leaving the results in the state
 * record for the caller to read.
 */
#include "game1/text_positions.h"

namespace quorlendix {

void at(Game& game, const Text& x, const Text& y)
{
    game.state.foundPos = 0;
    for (Integer p = 1; p <= 4; ++p) {
        // An empty x never matches, whatever CharAt gives past the end of y.
        if (CharAt(y, p) == x && !x.empty()) {
            game.state.foundPos = p;
            return;
        }
    }
}

void PutAt(Game& game, const Text& p, Integer q, const Text& t)
{
    Text result;
    for (int i = 1; i <= 4; ++i) {
        result += i == q ? t : CharAt(p, i);
    }
    // Stored only once complete, since p may be work itself, as in ScoreGuess.
    game.state.work = result;
}

}  // namespace quorlendix
