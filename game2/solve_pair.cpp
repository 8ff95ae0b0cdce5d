#include "game2/solve_pair.h"

#include <array>

#include "game2/decision_table.h"
#include "game2/solvers.h"

namespace quorlendix {

namespace {

// A call in any other state changes nothing, 11 included.
using namespace solver_state::pair;

// Cells 1, 2: the single digits A, B; cells 3, 4: the pair P. Each row
// gives the answers its guess leaves: never "3"; each answer left but "4"
// leads to a row, and the last guess of each branch leaves only "4".
constexpr std::array<TableRow, 11> kPairMoves{{
    {u"0", {{3, 3, 1, 2}, u"24"}},    // P P A B
    {u"1", {{2, 3, 3, 1}, u"0124"}},  // B P P A
    {u"2", {{1, 3, 3, 2}, u"0124"}},  // A P P B
    {u"02", {{3, 3, 2, 1}, u"4"}},    // P P B A
    {u"10", {{3, 1, 2, 3}, u"4"}},    // P A B P
    {u"11", {{3, 1, 3, 2}, u"4"}},    // P A P B
    {u"12", {{2, 3, 1, 3}, u"4"}},    // B P A P
    {u"20", {{3, 2, 1, 3}, u"4"}},    // P B A P
    {u"21", {{2, 1, 3, 3}, u"14"}},   // B A P P
    {u"22", {{1, 3, 2, 3}, u"4"}},    // A P B P
    {u"211", {{3, 2, 3, 1}, u"4"}},   // P B P A
}};

// Scans the cells in order and copies each single digit to the front; a
// copy never lands on a cell not yet scanned, so A and B keep their order.
void GatherSingles(StateRecord& s)
{
    Integer& kept = s.singlesKept;
    Integer& scanned = s.cellsScanned;
    kept = 0;
    scanned = 0;
    while (scanned < 4) {
        ++scanned;
        if (s.cells.get(scanned) != s.pairDigit) {
            ++kept;
            s.cells.put(kept, s.cells.get(scanned));
        }
        if (kept == 2) {
            break;
        }
    }
    s.cells.put(3, s.pairDigit);
    s.cells.put(4, s.pairDigit);
}

}  // namespace

void SolvePair(Game& game)
{
    auto& s = game.state;
    if (s.solverState == kFirstCall) {
        GatherSingles(s);
        ShowGuess(game, JoinCells(s, kAsLaid));
        s.answerTrail.clear();
        s.solverState = kLaterCalls;
    } else if (s.solverState == kLaterCalls) {
        FollowTrail(game, kPairMoves);
    }
}

}  // namespace quorlendix
