/*
 * Starts a Game 1: the clock's minute plus second fixes the mode through a repeatable reseed, a
 * second reseed frees the digits from that sum, and one of two helpers appends four digits to the
 * emptied secret, counting in the shared drawCounter.
 */
#include "game1/secret.h"

namespace quorlendix {

namespace {

void DrawDistinctDigits(Game& game)
{
    auto& s = game.state;
    Integer& kept = s.drawCounter;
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
    Integer& place = s.drawCounter;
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
    // A half goes to the even side: 0.5 gives 0, the independent draw, while 0.51 gives 1.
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
