#pragma once
// The digits a Game 2 counts: the probes, probes(1) to probes(5) in the order
// they are shown, and the sixth digit, probes(6), which no probe shows, each
// with its count in probeHits. Every part that walks the probes or the
// counted digits reads them here.

#include <array>
#include <cstddef>

#include "app/core/state_record.h"

namespace quorlendix {

// The order in which the counted digits are laid into the cells, as numbers
// in probes and probeHits: the sixth between the third probe and the fourth.
inline constexpr auto kLayingOrder = std::to_array({1, 2, 3, kSixthDigit, 4, 5});
static_assert(kLayingOrder.size() == kSixthDigit, "every counted digit is laid once");

// Whether one of the first n probes is this code.
inline bool AmongFirstProbes(const StateRecord& s, int n, TextView code)
{
    for (int probe = 1; probe <= n; ++probe) {
        if (s.probes.get(probe) == code) {
            return true;
        }
    }
    return false;
}

// The answers to the first n probes added up.
inline int HitsOfFirstProbes(const StateRecord& s, int n = kProbeCount)
{
    int sum = 0;
    for (int probe = 1; probe <= n; ++probe) {
        sum += s.probeHits.get(probe);
    }
    return sum;
}

// The counts of the six digits, in the order laid.
using DigitCounts = std::array<int, kLayingOrder.size()>;

inline DigitCounts CountsOf(const StateRecord& s)
{
    DigitCounts counts{};
    for (std::size_t k = 0; k < kLayingOrder.size(); ++k) {
        counts[k] = s.probeHits.get(kLayingOrder[k]);
    }
    return counts;
}

}  // namespace quorlendix
