#include "game1/secret.h"

namespace quorlendix {

namespace {

void DrawDistinctDigits(Game& game)
{
    auto& s = game.state;
    s.probeHits1 = 0;
    while (s.probeHits1 < 4) {
        ++s.probeHits1;
        const char16_t d = DigitChar(DrawDigit(game.random));
        if (s.secret.find(d) == Text::npos) {
            s.secret += d;
        } else {
            --s.probeHits1;  // the same place is drawn again
        }
    }
}

void DrawIndependentDigits(Game& game)
{
    auto& s = game.state;
    for (s.probeHits1 = 1; s.probeHits1 <= 4; ++s.probeHits1) {
        s.scratchFlag = static_cast<Integer>(DrawDigit(game.random));
        s.secret += DigitChar(s.scratchFlag);
    }
}

}  // namespace

void NewSecret(Game& game)
{
    auto& s = game.state;
    game.window.clear();
    s.startTime = game.clock.now();
    const double r0 = game.random.reseed(-(s.startTime.second + s.startTime.minute));
    s.scratchFlag = static_cast<Integer>(RoundToEven(r0));
    game.random.reseedFromClock();  // only the mode is repeatable, not the digits
    s.secret.clear();
    if (s.scratchFlag == 1) {
        DrawDistinctDigits(game);
    } else {
        DrawIndependentDigits(game);
    }
    s.entry.clear();
    s.score.clear();
    s.pressed.clear();
    s.screenCode = u"B";
}

}  // namespace quorlendix
