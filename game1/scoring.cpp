#include "game1/scoring.h"

#include "game1/text_positions.h"

namespace quorlendix {

namespace {

// Masks: a secret position already used, a guess position already scored '$'.
// Neither is a digit, so a masked position takes no further part.
constexpr char16_t kUsedSecret = u'A';
constexpr char16_t kScoredGuess = u'B';

}  // namespace

void ScoreGuess(Game& game)
{
    auto& s = game.state;
    s.foundPos = 0;
    s.score.clear();
    s.work = s.secret;
    const Text secret = s.secret;
    const Text guess = s.guess;

    for (std::size_t i = 0; i < 4 && i < secret.size() && i < guess.size(); ++i) {
        if (guess[i] == secret[i]) {
            s.score += u'$';
            s.work[i] = kUsedSecret;
            s.guess[i] = kScoredGuess;
        }
    }
    for (int i = 1; i <= 4; ++i) {
        at(game, CharAt(s.guess, i), s.work);
        if (s.foundPos != 0) {
            s.score += u'*';
            PutAt(game, s.work, s.foundPos, Text(1, kUsedSecret));
        }
    }
}

}  // namespace quorlendix
