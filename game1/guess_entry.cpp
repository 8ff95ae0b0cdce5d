#include "game1/guess_entry.h"

#include <algorithm>

#include "game1/board1.h"
#include "game1/scoring.h"

namespace quorlendix {

namespace {

constexpr TextView kBackspace = u"0";

// The cursor is placed in any case, even when nothing is printed after it.
void EraseLastDigit(Game& game, int n)
{
    auto& s = game.state;
    if (s.typedCount < 1) {
        return;
    }
    s.entry.resize(std::min<std::size_t>(s.entry.size(), static_cast<std::size_t>(s.typedCount - 1)));
    --s.typedCount;
    game.window.print(s.entry + u' ');
    s.history.put(n, s.entry);
}

void AdvanceRow(StateRecord& s)
{
    s.entry.clear();
    s.guess.clear();
    s.typedCount = 0;
    ++s.rowIndex;
    if (s.rowIndex >= kRowsPerColumn) {
        s.rowIndex = 0;
        ++s.colIndex;
    }
}

void SubmitRow(Game& game, int n, const RowPlace& place)
{
    auto& s = game.state;
    s.guess = s.entry;
    ScoreGuess(game);
    const Text row = s.entry + u' ' + s.score;
    game.window.placeCursor(place.x, place.y);
    game.window.print(row);
    s.history.put(n, row);

    if (s.score == kSolvedScore) {
        game.window.apply(patterns::Idle);
        ShowSolvedRow(game, n);
    } else if (n >= kBoardRows) {
        s.pressed = kLostMark;  // the lost mark
        PrintEndMessage(game.window, kLostMessageX, colours::Blue, kLostMessageLive);
        game.window.apply(patterns::Idle);
        return;  // the last row stays the current one
    }
    AdvanceRow(s);
}

}  // namespace

void EnterDigit(Game& game)
{
    auto& s = game.state;
    const int n = s.colIndex * kRowsPerColumn + s.rowIndex + 1;
    const RowPlace place = PlaceOfRow(n);
    game.window.placeCursor(place.x, place.y);

    if (s.pressed == kBackspace) {
        EraseLastDigit(game, n);
        return;
    }
    if (s.typedCount >= 4 || s.entry.size() >= 4) {
        return;  // the row of a lost game is full, and no button can add to it
    }
    s.entry += s.pressed;
    s.history.put(n, s.entry);
    ++s.typedCount;
    game.window.print(s.entry + u' ');
    if (s.typedCount >= 4) {
        SubmitRow(game, n, place);
    }
}

}  // namespace quorlendix
