/*
 * Fills a one-based integer array, then checks that out-of-range writes are dropped and read as 0.
 */
#include <gtest/gtest.h>

#include "app/core/state_record.h"

namespace quorlendix {
namespace {

TEST(IntegerArray, KeepsEachElementApartAndTouchesNothingOutsideItsBounds)
{
    IntegerArray<6> counts;
    for (int k = 1; k <= 6; ++k) {
        counts.put(k, static_cast<Integer>(10 * k));
    }
    for (const int k : {0, -1, 7, 32767}) {
        counts.put(k, 99);
        EXPECT_EQ(counts.get(k), 0) << k;
    }
    // Read back only after the stray writes, so one that landed in an element shows.
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(counts.get(k), 10 * k) << k;
    }
}

}  // namespace
}  // namespace quorlendix
