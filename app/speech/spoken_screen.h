#pragma once
// The screen shown as a screen reader says it: each row of a board in
// words, with where on the page it stands; the end message; what the
// player can do next; a rules screen as a voice reads it. The board's rows
// are what a reviewer reads one by one; the announcement after each event
// is made of these parts.

#include <cstddef>
#include <vector>

#include "app/core/game.h"
#include "app/routing/screen_shown.h"

namespace quorlendix {

struct SpokenRow {
    Text whole;  // as a reviewer reads it: "Попытка 5, 1 2 4 3, две цифры на своих местах"
    Text news;   // what is told when the row changed: "1 2" while typed, "ответ 0" once answered
    std::size_t line = 0;  // the row's line in ReadScreen(game)

    friend bool operator==(const SpokenRow&, const SpokenRow&) = default;
};

struct SpokenScreen {
    Screen screen = Screen::Start;
    Text title;                   // "Игра 1" on a board, the rules in words on a rules screen
    std::vector<SpokenRow> rows;  // a board's, in its order
    Text message;                 // the end message of a board
    Text prompt;                  // Game 2 in play: the answers still possible
    Text emptyRow;                // Game 1 in play: the guess whose digits are yet to come, before the first
    bool inPlay = false;          // a board whose game goes on
};

[[nodiscard]] SpokenScreen SpeakScreen(const Game& game);

// What starts the game whose rules are shown, in a sentence: the printed
// rules ask for a click on the page and name no key.
[[nodiscard]] TextView HowToStart(Screen rules);

}  // namespace quorlendix
