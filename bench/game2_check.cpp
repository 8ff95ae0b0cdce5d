/*
 * Runs two walks from the tests' support code and turns what their callbacks are handed into
 * totals of moves, paths and faults.
 */
#include "bench/game2_check.h"

#include "tests/support/all_codes.h"

namespace quorlendix::bench {

HonestWalkResult CheckHonestGames()
{
    HonestWalkResult result;
    testing::WalkHonestGames([&result](const testing::HonestGame& ended) {
        const int moves = ended.game.state.moveCount;
        // A game adds one fault at most, whether it ended wrongly, took more than ten moves, or
        // both; its moves are counted either way.
        if (!testing::FaultOfHonestEnd(ended).empty() || moves > 10) {
            ++result.faults;
        }
        result.overall.add(moves);
        result.byShape[testing::ShapeOf(ended.code)].add(moves);
        return true;
    });
    return result;
}

PathWalkResult CheckAnswerPaths()
{
    PathWalkResult result;
    testing::WalkAnswerPaths([&result](int /*sum*/, const testing::PathSearch& search, const Text& /*answers*/) {
        result.paths += search.paths;
        result.moves += search.moves;
        result.faults += search.fault.empty() ? 0 : 1;
        return true;
    });
    return result;
}

}  // namespace quorlendix::bench
