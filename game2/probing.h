#pragma once
// The opening of every Game 2: probes of one digit four times, whose answers
// count how often each digit occurs in the player's code.

#include "app/core/game.h"

namespace quorlendix {

// The answer in pressed to the probe of the move just answered (none when
// the game has just started). Once the counts add up to 4 or five probes are
// answered, the counted digits are laid out and a solver takes over;
// otherwise the next probe is shown.
void TakeProbeAnswer(Game& game);

// Writes the probe of the current move, drawing it first unless it is the
// first probe, which the start of the game drew.
void NextProbe(Game& game);

// The second probe: a drawn digit, or its partner (1-2, 3-4, 5-6) when the
// draw repeats the first probe.
void PickProbe2(Game& game);
// The third to fifth probes: digits drawn until one no probe has shown.
void PickProbe3(Game& game);
void PickProbe4(Game& game);
void PickProbe5(Game& game);

}  // namespace quorlendix
