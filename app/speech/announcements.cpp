/*
 * Turns spoken screens into the sentences a screen reader says. Announcement compares the screen
 * before an event with the one after it and tells either the whole new screen or just the changes,
 * while SpokenState describes the present screen without any comparison. Both gather their pieces
 * in Sentences, which sets capitals, stops and blanks. EchoesTyping takes the same pair of screens
 * and tells mere typing from real news.
 */
#include "app/speech/announcements.h"

#include <algorithm>

#include "app/speech/cyrillic_case.h"
#include "app/speech/spoken_numbers.h"
#include "game1/board1.h"

namespace quorlendix {

namespace {

// Pieces told one after the other, each a sentence of its own: its first
// letter a capital, a full stop after it.
class Sentences {
public:
    void add(const Text& part)
    {
        // Lets callers pass a message, prompt or row that may be empty without checking it;
        // front() and back() below need at least one character.
        if (part.empty()) {
            return;
        }
        if (!told_.empty()) {
            told_ += u' ';
        }
        told_ += CapitalLetter(part.front());
        told_.append(part, 1);
        if (part.back() != u'.' && part.back() != u'!') {
            told_ += u'.';
        }
    }

    [[nodiscard]] bool empty() const { return told_.empty(); }
    [[nodiscard]] Text text() const { return told_; }

private:
    Text told_;
};

// A scored row reads as it is told; the one being typed tells its digits alone.
std::size_t ScoredRows(const SpokenScreen& screen)
{
    return static_cast<std::size_t>(std::count_if(screen.rows.begin(), screen.rows.end(),
                                                  [](const SpokenRow& row) { return row.news == row.whole; }));
}

std::size_t FirstChangedRow(const SpokenScreen& before, const SpokenScreen& after)
{
    // The comparison ends with the shorter list. Three equal rows and a new fourth give 3, so just
    // the fourth is told; if rows were merely removed from the end, the result is
    // after.rows.size() and the caller's loop tells none.
    const auto changed = std::mismatch(before.rows.begin(), before.rows.end(), after.rows.begin(), after.rows.end(),
                                       [](const SpokenRow& a, const SpokenRow& b) { return a.whole == b.whole; });
    return static_cast<std::size_t>(changed.second - after.rows.begin());
}

Text NewScreen(const SpokenScreen& before, const SpokenScreen& after)
{
    Sentences told;
    // Judged by the screen before the event, since the one after no longer shows the abandoned
    // game.
    if (before.inPlay) {
        told.add(before.title + u" прервана");
    }
    told.add(after.title);
    for (const SpokenRow& row : after.rows) {
        told.add(row.news);
    }
    told.add(after.message);
    told.add(after.prompt);
    told.add(after.emptyRow);
    return told.text();
}

// The guess being typed, of how many the board holds, and its digits.
Text Game1Standing(const Game& game)
{
    const auto& s = game.state;
    // Column and row count from 0, guesses from 1: the first row of the second column is guess
    // kRowsPerColumn + 1.
    const int open = s.colIndex * kRowsPerColumn + s.rowIndex + 1;
    const Text typed = WithoutTrailingBlanks(s.history.get(open));
    const Text digits = s.typedCount > 0 ? u"набрано " + SpokenDigits(typed) : Text(u"пусто");
    return u"попытка " + DecimalText(open) + u" из " + DecimalText(kBoardRows) + u", " + digits;
}

void TellStanding(const Game& game, const SpokenScreen& now, Sentences& told)
{
    if (now.inPlay) {
        told.add(now.title);
        // For Game 2 the last row is the move awaiting an answer; back() requires that a game in
        // play has at least one row.
        told.add(now.screen == Screen::Board1 ? Game1Standing(game) : now.rows.back().whole);
        told.add(now.prompt);
        return;
    }
    told.add(now.title + u" окончена");
    told.add(now.message);
    const Text made = now.screen == Screen::Board1 ? u"сделано попыток " : u"сделано ходов ";
    told.add(made + DecimalText(static_cast<int>(now.rows.size())));
}

}  // namespace

Text SpokenState(const Game& game)
{
    const SpokenScreen now = SpeakScreen(game);
    Sentences told;
    switch (now.screen) {
    case Screen::Start:
        told.add(u"Игра не начата");
        told.add(u"Кнопка Игра 1 покажет правила игры 1, кнопка Игра 2 правила игры 2");
        break;
    case Screen::Rules1:
    case Screen::Rules2:
        told.add(now.screen == Screen::Rules1 ? u"Правила игры 1" : u"Правила игры 2");
        told.add(Text(HowToStart(now.screen)));
        break;
    case Screen::Board1:
    case Screen::Board2: TellStanding(game, now, told); break;
    }
    return told.text();
}

Text Announcement(const SpokenScreen& before, const SpokenScreen& after, Raised raised)
{
    // The title is compared too, so a change of title on the same kind of screen is told as a new
    // screen, not as changed rows.
    if (after.screen != before.screen || after.title != before.title) {
        return NewScreen(before, after);
    }
    Sentences told;
    for (std::size_t i = FirstChangedRow(before, after); i < after.rows.size(); ++i) {
        told.add(after.rows[i].news);
    }
    if (after.message != before.message) {
        told.add(after.message);
    }
    // The prompt follows only real news. With nothing told so far, a removed row or a press of a
    // digit or "<" still gets the empty row's text; any other event returns an empty text.
    if (!told.empty()) {
        told.add(after.prompt);
    } else if (after.rows.size() < before.rows.size() || raised == Raised::ByDigitOrBack) {
        told.add(after.emptyRow);
    }
    return told.text();
}

bool EchoesTyping(const SpokenScreen& before, const SpokenScreen& after, Raised raised)
{
    // Equal counts of scored rows mean the press scored nothing. A digit that completes a guess
    // and gets it scored changes the count, so its result is not treated as an echo.
    return raised == Raised::ByDigitOrBack && before.screen == Screen::Board1 && after.screen == Screen::Board1 &&
           before.inPlay && after.inPlay && ScoredRows(before) == ScoredRows(after);
}

}  // namespace quorlendix
