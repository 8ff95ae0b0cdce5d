#include "game1/scoring.h"

namespace quorlendix {

namespace {

// Masks: a secret position already used, a guess position already scored '$'.
// Neither is a digit, so a masked position takes no further part.
constexpr char16_t kUsedSecret = u'A';
constexpr char16_t kScoredGuess = u'B';

}  // namespace

Text CharAt(const Text& text, int i)
{
    const auto index = static_cast<std::size_t>(i - 1);
    return i >= 1 && index < text.size() ? Text(1, text[index]) : Text{};
}

void at(Game& game, const Text& x, const Text& y)
{
    game.state.foundPos = 0;
    for (Integer p = 1; p <= 4; ++p) {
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
    game.state.work = result;
}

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
