/*
 * Scales values in [0, 1) to small integer ranges, and supplies such values from an engine seeded
 * by a given number or by the clocks.
 */
#include "app/core/random_draws.h"

#include <chrono>

namespace quorlendix {

int DrawDigit(RandomSource& random)
{
    // The cast drops the fraction: 0.5 gives 3 + 1 = 4.
    return static_cast<int>(random.next() * 6) + 1;
}

int DrawPlace(RandomSource& random)
{
    return static_cast<int>(random.next() * 4) + 1;
}

int RoundToEven(double r)
{
    return r > 0.5 ? 1 : 0;
}

MersenneRandom::MersenneRandom()
{
    // A default-built engine would repeat the same sequence in every run.
    reseedFromClock();
}

double MersenneRandom::reseed(int x)
{
    // Every x gets a sequence of its own, negative ones included.
    engine_.seed(static_cast<std::uint64_t>(static_cast<std::int64_t>(x)));
    return next();
}

double MersenneRandom::next()
{
    constexpr double kTwoToMinus53 = 1.0 / 9007199254740992.0;
    return static_cast<double>(engine_() >> 11) * kTwoToMinus53;
}

void MersenneRandom::reseedFromClock()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count() ^
                       std::chrono::system_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::uint64_t>(ticks));
}

}  // namespace quorlendix
