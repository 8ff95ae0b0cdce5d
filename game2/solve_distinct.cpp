#include "game2/solve_distinct.h"

#include <array>

#include "game2/decision_table.h"
#include "game2/solvers.h"

namespace quorlendix {

namespace {

// A call in any other state changes nothing.
using namespace solver_state::distinct;

// Cells 1 to 4 hold W, X, Y, Z. Each row gives the answers its guess
// leaves, never "3". Four guesses only split the codes left and cannot be
// the code, yet leave "4": X W Y Z after "0" (the answer 0 rules out Y and
// Z in place), W X Z Y after "1" (the answer 1 rules out W and X both in
// place), Y X W Z after "01" and W Y Z X after "10" (the answer 0 to the
// guess before has ruled out Z, or W, in its place).
constexpr std::array<TableRow, 27> kDistinctMoves{{
    {u"0", {{2, 1, 3, 4}, u"0124"}},  // X W Y Z
    {u"00", {{4, 3, 2, 1}, u"024"}},  // Z Y X W
    {u"000", {{3, 4, 1, 2}, u"4"}},   // Y Z W X
    {u"002", {{4, 3, 1, 2}, u"04"}},  // Z Y W X
    {u"0020", {{3, 4, 2, 1}, u"4"}},  // Y Z X W
    {u"01", {{3, 2, 1, 4}, u"014"}},  // Y X W Z
    {u"010", {{2, 3, 4, 1}, u"04"}},  // X Y Z W
    {u"0100", {{4, 1, 2, 3}, u"4"}},  // Z W X Y
    {u"011", {{3, 1, 4, 2}, u"04"}},  // Y W Z X
    {u"0110", {{2, 4, 1, 3}, u"4"}},  // X Z W Y
    {u"02", {{2, 1, 4, 3}, u"4"}},    // X W Z Y
    {u"1", {{1, 2, 4, 3}, u"024"}},   // W X Z Y
    {u"10", {{1, 3, 4, 2}, u"014"}},  // W Y Z X
    {u"100", {{2, 4, 3, 1}, u"04"}},  // X Z Y W
    {u"1000", {{3, 1, 2, 4}, u"4"}},  // Y W X Z
    {u"101", {{2, 3, 1, 4}, u"04"}},  // X Y W Z
    {u"1010", {{4, 1, 3, 2}, u"4"}},  // Z W Y X
    {u"12", {{1, 4, 2, 3}, u"014"}},  // W Z X Y
    {u"120", {{3, 2, 4, 1}, u"4"}},   // Y X Z W
    {u"121", {{4, 2, 1, 3}, u"04"}},  // Z X W Y
    {u"1210", {{1, 3, 4, 2}, u"4"}},  // W Y Z X
    {u"2", {{1, 2, 4, 3}, u"014"}},   // W X Z Y
    {u"20", {{2, 1, 3, 4}, u"4"}},    // X W Y Z
    {u"21", {{4, 2, 3, 1}, u"014"}},  // Z X Y W
    {u"210", {{1, 3, 2, 4}, u"4"}},   // W Y X Z
    {u"211", {{1, 4, 3, 2}, u"04"}},  // W Z Y X
    {u"2110", {{3, 2, 1, 4}, u"4"}},  // Y X W Z
}};

}  // namespace

void SolveDistinct(Game& game)
{
    auto& s = game.state;
    if (s.solverState == kFirstCall) {
        ShowGuess(game, JoinCells(s, kAsLaid));
        s.solverState = kLaterCalls;
        s.answerTrail.clear();
    } else if (s.solverState == kLaterCalls) {
        FollowTrail(game, kDistinctMoves);
    }
}

}  // namespace quorlendix
