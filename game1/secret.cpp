#include "game1/secret.h"

namespace quorlendix {

namespace {

// The loop counter of both draws stays in the record, in probeHits1 (Game
// 2's, free during a Game 1), as the rules give it: 4 after the distinct
// draw, 5 after the independent one.
Integer& DrawCounter(StateRecord& s)
{
    return s.probeHits1;
}

void DrawDistinctDigits(Game& game)
{
    auto& s = game.state;
    Integer& kept = DrawCounter(s);
    kept = 0;
    while (kept < 4) {
        const char16_t d = DigitChar(DrawDigit(game.random));
        if (s.secret.find(d) == Text::npos) {
            s.secret += d;
            ++kept;
        }  // else the same place is drawn again
    }
}

void DrawIndependentDigits(Game& game)
{
    auto& s = game.state;
    Integer& place = DrawCounter(s);
    for (place = 1; place <= 4; ++place) {
        s.secret += DigitChar(DrawDigit(game.random));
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
    s.screenCode = kRules1Due;
}

}  // namespace quorlendix
