#pragma once
// The digits a Game 2 counts: the five probes in the order they are shown,
// and the sixth digit, which no probe shows, with the count left for it.
// Every part that walks the probes or the counted digits reads them here.

#include <array>
#include <cstddef>

#include "app/core/state_record.h"

namespace quorlendix {

// A counted digit: its code of four copies and how often it occurs in the
// player's code.
struct CountedDigit {
    Text StateRecord::*code;
    Integer StateRecord::*hits;
};

// In the order shown.
inline constexpr std::array<CountedDigit, 5> kProbes{{
    {&StateRecord::probe1, &StateRecord::probeHits1},
    {&StateRecord::probe2, &StateRecord::probeHits2},
    {&StateRecord::probe3, &StateRecord::probeHits3},
    {&StateRecord::probe4, &StateRecord::probeHits4},
    {&StateRecord::probe5, &StateRecord::probeHits5},
}};

inline constexpr CountedDigit kSixthDigit{&StateRecord::probe6, &StateRecord::probeHits6};

// The order in which the counted digits are laid into the cells: the sixth
// between the third probe and the fourth.
inline constexpr std::array<CountedDigit, 6> kLayingOrder{
    kProbes[0], kProbes[1], kProbes[2], kSixthDigit, kProbes[3], kProbes[4],
};

// The probe shown on move 1..5.
inline const CountedDigit& ProbeOfMove(int move)
{
    return kProbes[static_cast<std::size_t>(move - 1)];
}

// The answers to the first n probes added up.
inline int HitsOfFirstProbes(const StateRecord& s, std::size_t n = kProbes.size())
{
    int sum = 0;
    for (std::size_t k = 0; k < n; ++k) {
        sum += s.*kProbes[k].hits;
    }
    return sum;
}

// The counts of the six digits, in the order laid.
using DigitCounts = std::array<int, kLayingOrder.size()>;

inline DigitCounts CountsOf(const StateRecord& s)
{
    DigitCounts counts{};
    for (std::size_t k = 0; k < kLayingOrder.size(); ++k) {
        counts[k] = s.*kLayingOrder[k].hits;
    }
    return counts;
}

}  // namespace quorlendix
