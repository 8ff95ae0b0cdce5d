/*
 * Turns the state of the game and its printed page into spoken parts, without changing the game.
 * SpeakScreen branches on the screen shown: rules are worded from the page's own lines, while
 * board rows are worded from the histories in the state, and the page only tells on which line
 * each row stands. The enabled buttons of the window decide which answers Game 2 offers and
 * whether Game 1 has an empty guess to tell.
 */
#include "app/speech/spoken_screen.h"

#include <algorithm>

#include "app/core/buttons.h"
#include "app/core/fixed_text.h"
#include "app/routing/rules_screens.h"
#include "app/speech/screen_reading.h"
#include "app/speech/speakable_text.h"
#include "app/speech/spoken_numbers.h"
#include "app/speech/spoken_rows.h"
#include "game1/board1.h"
#include "game1/scoring.h"
#include "game2/board2.h"
#include "game2/codes.h"

namespace quorlendix {

namespace {

// The line of the page that holds the text printed at (x, y).
std::size_t LineAt(const PageReading& reading, int x, int y)
{
    // The coordinates must match exactly those the text was printed at. When no text begins there
    // the result is reading.size(), which is not a valid index into the page.
    const auto line = std::find_if(reading.begin(), reading.end(), [x, y](const PageLine& l) {
        return std::any_of(l.texts.begin(), l.texts.end(),
                           [x, y](const VisibleText& t) { return t.x == x && t.y == y; });
    });
    return static_cast<std::size_t>(line - reading.begin());
}

// The printed lines but the one that asks for a click, then how to start.
Text RulesInWords(const PageReading& reading, Screen rules)
{
    const Text clickToGoOn = Speakable(kClickToGoOn);
    Text printed;
    for (const PageLine& line : reading) {
        // Both sides go through Speakable, so the request for a click is recognised by its spoken
        // form. The blank added after each line keeps its last word apart from the next line, and
        // Speakable reduces any run of blanks this makes.
        if (Speakable(line.text()) != clickToGoOn) {
            printed += line.text() + u' ';
        }
    }
    return Speakable(printed + Text(HowToStart(rules)));
}

// Every guess on the board, the open one among them while digits are typed.
void SpeakBoard1(const Game& game, const PageReading& reading, SpokenScreen& spoken)
{
    const auto& s = game.state;
    // Both indexes count from zero and guesses from one: column 1, row 0 is guess kRowsPerColumn +
    // 1.
    const int open = s.colIndex * kRowsPerColumn + s.rowIndex + 1;
    // With no digit typed the open guess is left out, so open 3 shows guesses 1 and 2. The cap
    // keeps the loop within the rows of the board when the open number runs past the last one.
    const int shown = std::min(s.typedCount > 0 ? open : open - 1, kBoardRows);
    for (int n = 1; n <= shown; ++n) {
        const Text row = WithoutTrailingBlanks(s.history.get(n));
        const RowPlace place = PlaceOfRow(n);
        const bool typing = n == open && s.typedCount > 0 && s.typedCount < 4;
        Text whole = SpokenGuess(n, row);
        // A half typed guess is news by its digits alone, "1 2"; other rows are told whole. The
        // copy has to be taken here, before whole is moved from below.
        Text news = typing ? SpokenDigits(row) : whole;
        spoken.rows.push_back({std::move(whole), std::move(news), LineAt(reading, place.x, place.y)});
    }
    if (s.score == kSolvedScore) {
        spoken.message = Speakable(kSolvedMessage);
    } else if (s.pressed == kLostMark) {
        spoken.message = Speakable(kLostMessageLive);
    }
    // Once a digit is typed the open guess is already among the rows, so it is not told as empty
    // as well.
    if (game.window.isEnabled(Button::Command3) && s.typedCount == 0) {
        spoken.emptyRow = SpokenEmptyGuess(open);
    }
}

Text PossibleAnswers(const WindowModel& window)
{
    std::vector<Text> answers;
    // The place of a button in kAnswerButtons is the answer it gives: with only the first and
    // third enabled the text ends in "0, 2". With none enabled the prompt stays empty.
    for (std::size_t i = 0; i < kAnswerButtons.size(); ++i) {
        if (window.isEnabled(kAnswerButtons[i])) {
            answers.push_back(DecimalText(static_cast<int>(i)));
        }
    }
    if (answers.empty()) {
        return {};
    }
    return (answers.size() == 1 ? u"возможный ответ " : u"возможные ответы ") + SpokenList(answers);
}

// Every move with its guess and, once given, its answer.
void SpeakBoard2(const Game& game, const PageReading& reading, SpokenScreen& spoken)
{
    const auto& s = game.state;
    for (int m = 1; m <= s.moveCount; ++m) {
        const Text answer = WithoutTrailingBlanks(s.answers.get(m));
        const Text guess = s.guesses.get(m);
        Text whole = SpokenMove(m, guess);
        Text news = whole;
        if (!answer.empty()) {
            whole += u", " + SpokenAnswer(answer);
            // The code found is told whole: its move number shows with it.
            news = m == s.moveCount && s.endFlag == kCodeFound ? whole : SpokenAnswer(answer);
        }
        spoken.rows.push_back({std::move(whole), std::move(news), LineAt(reading, kGuessX, RowY(m))});
    }
    // The code found is tested first, so its message wins over the one for a player's error.
    if (s.endFlag == kCodeFound) {
        spoken.message = Speakable(kSolvedMessage);
    } else if (s.guesses.get(s.moveCount) == kNoGuess || s.endFlag == kPlayerError) {
        spoken.message = Speakable(kPlayerErrorMessage);
    }
    spoken.prompt = PossibleAnswers(game.window);
}

}  // namespace

TextView HowToStart(Screen rules)
{
    // Any screen but Rules1 gets the wording of Game 2, so call this for a rules screen only.
    return rules == Screen::Rules1 ? u"Чтобы начать игру, нажмите пробел на кнопке Игра 1 или щелкните по странице."
                                   : u"Чтобы начать игру, нажмите пробел на кнопке Игра 2 или щелкните по странице.";
}

SpokenScreen SpeakScreen(const Game& game)
{
    SpokenScreen spoken;
    spoken.screen = ScreenShown(game.state);
    const PageReading reading = ReadScreen(game);
    switch (spoken.screen) {
    // The start screen leaves title, rows, message and prompt empty.
    case Screen::Start: break;
    case Screen::Rules1:
    case Screen::Rules2: spoken.title = RulesInWords(reading, spoken.screen); break;
    case Screen::Board1:
        spoken.title = u"Игра 1";
        SpeakBoard1(game, reading, spoken);
        break;
    case Screen::Board2:
        spoken.title = u"Игра 2";
        SpeakBoard2(game, reading, spoken);
        break;
    }
    spoken.inPlay = GameInPlay(game);
    return spoken;
}

}  // namespace quorlendix
