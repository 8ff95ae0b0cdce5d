#include "app/core/clock.h"

#include <ctime>

namespace quorlendix {

ClockTime SystemClock::now()
{
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // A leap second reads as 60; the games count seconds 0..59.
    return {local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec};
}

}  // namespace quorlendix
