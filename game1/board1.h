#pragma once
// The Game 1 board: 51 rows in three columns of 17, and its end messages
// (the one of a found code is both boards').

#include "app/core/end_messages.h"
#include "app/core/game.h"

namespace quorlendix {

inline constexpr int kRowsPerColumn = 17;
inline constexpr int kBoardRows = 51;
// Each column of rows, its numbers to the left of the rows.
inline constexpr int kColumnWidth = 2200;

inline constexpr TextView kLostMessageLive = u"Комбинация НЕ угадана.";
inline constexpr TextView kLostMessageRepaint = u"Комбинация не угадана.";
inline constexpr int kLostMessageX = 1700;

// Where guess n (1..51) stands: its column 0..2 and the top-left corner of
// its row text.
struct RowPlace {
    int column;
    int x;
    int y;
};
RowPlace PlaceOfRow(int n);

// Row n, already drawn, shown as the solving guess: the row in red, its
// number in blue, and the green message.
void ShowSolvedRow(Game& game, int n);

// Redraws the board from history when the window must be repainted.
void RepaintBoard1(Game& game);

}  // namespace quorlendix
