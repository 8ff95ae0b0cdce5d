#pragma once
// The exhaustive check of Game 2 as the benchmarks run it: the two walks of
// the promise tests, with their checks, counting faults instead of stopping
// at the first.

#include <map>
#include <string>

#include "tests/support/exhaustive_walks.h"

namespace quorlendix::bench {

struct HonestWalkResult {
    testing::MoveTally overall;
    std::map<std::string, testing::MoveTally> byShape;  // by ShapeOf the code
    long faults = 0;                                    // games not found by move ten, or not shown as found
};

// Every code, honestly answered, from every minute plus second.
HonestWalkResult CheckHonestGames();

struct PathWalkResult {
    long paths = 0;
    long moves = 0;
    long faults = 0;  // starts whose search found a fault
};

// Every answer path the enabled buttons allow, from every minute plus second.
PathWalkResult CheckAnswerPaths();

}  // namespace quorlendix::bench
