#pragma once
// Everything a procedure of either game works on: the state record, the
// window it draws on, the random generator and the clock.

#include "app/core/clock.h"
#include "app/core/random_draws.h"
#include "app/core/state_record.h"
#include "app/core/window_model.h"

namespace quorlendix {

struct Game {
    Game(RandomSource& randomSource, Clock& timeSource, const TextMetrics& metrics)
        : window(metrics), random(randomSource), clock(timeSource)
    {
    }

    StateRecord state;
    WindowModel window;
    RandomSource& random;
    Clock& clock;
};

}  // namespace quorlendix
