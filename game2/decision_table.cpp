/*
 * Extends the trail of answers by the latest one and plays the table move for exactly that trail,
 * if there is one.
 */
#include "game2/decision_table.h"

#include <algorithm>

namespace quorlendix {

void FollowTrail(Game& game, std::span<const TableRow> table)
{
    auto& s = game.state;
    s.answerTrail += s.pressed;
    const auto row = std::ranges::find(table, TextView(s.answerTrail), &TableRow::trail);
    if (row != table.end()) {
        MakeMove(game, row->move);
    }
}

}  // namespace quorlendix
