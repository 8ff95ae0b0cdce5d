/*
 * Plays Game 1 from the first press of "Игра 1" to a win or a loss and compares the window, the
 * state record and the enabled buttons with what each step should leave. The fixture queues the
 * random draws for a chosen secret, presses through the rules and then types digits, the fourth of
 * which submits a row. Several tests then erase and redraw the screen, which shows whether the
 * state alone is enough to rebuild the board.
 */
#include <ostream>
#include <string_view>

#include <gtest/gtest.h>

#include "game1/board1.h"
#include "game1/guess_entry.h"
#include "tests/support/events.h"
#include "tests/support/test_game.h"
#include "tests/support/window_reading.h"

namespace quorlendix {
namespace {

using testing::EnabledButtons;
using testing::kIdleButtons;
using testing::kTypingButtons;
using testing::ScriptedGame;
using testing::TextAt;
using testing::TextsOn;

// A Game 1 started from "Игра 1" with a secret the test knows.
class Game1Play : public ::testing::Test {
protected:
    // The draws must be queued before the first press, as the secret is made from them. A failing
    // ASSERT_EQ here only leaves this helper; the calling test runs on.
    void StartWithSecret(TextView secret)
    {
        f.random.push(testing::SecretDraws(secret));
        OnCommand1MouseDown(f.game);  // the rules
        OnCommand1MouseDown(f.game);  // the game
        ASSERT_EQ(f.state.secret, secret);
    }

    // Digits as on the buttons; '<' is the backspace.
    void Type(std::string_view keys) { testing::TypeDigits(f.game, keys); }

    // Four digits submit a row, so each round uses up one guess. "5555" scores nothing as long as
    // the secret has no 5.
    void MissTimes(int misses)
    {
        for (int i = 0; i < misses; ++i) {
            Type("5555");
        }
    }

    // The text last drawn at (x, y), or "(nothing)".
    [[nodiscard]] Text Shown(int x, int y) const
    {
        const DrawnItem* item = TextAt(f.window, x, y);
        return item != nullptr ? item->text : u"(nothing)";
    }

    // The colour last drawn at (x, y); the odd fallback value marks a place without text.
    [[nodiscard]] Colour ColourAt(int x, int y) const
    {
        const DrawnItem* item = TextAt(f.window, x, y);
        return item != nullptr ? item->colour : 0xDEADBEEF;
    }

    ScriptedGame f;
};

TEST_F(Game1Play, BackspaceOnAnEmptyRowOnlyPlacesTheCursor)
{
    StartWithSecret(u"1234");
    Type("<");
    EXPECT_EQ(f.state.typedCount, 0);
    EXPECT_EQ(f.state.entry, u"");
    EXPECT_TRUE(TextsOn(f.window).empty());
    EXPECT_EQ(f.window.cursorX(), 700);
    EXPECT_EQ(f.window.cursorY(), 900);
}

// The blank in "12 " covers the erased 3. Against 6543 the corrected 1245 has its 4 in place and
// its 5 elsewhere, hence "$*". History pads every row to nine characters, while the window gets
// the unpadded text.
TEST_F(Game1Play, CorrectedRowIsSubmittedByItsFourthDigit)
{
    StartWithSecret(u"6543");
    Type("123<");
    EXPECT_EQ(Shown(700, 900), u"12 ");
    EXPECT_EQ(f.state.history.get(1), u"12       ");
    Type("45");
    EXPECT_EQ(Shown(700, 900), u"1245 $*");
    EXPECT_EQ(f.state.history.get(1), u"1245 $*  ");
    EXPECT_EQ(f.state.rowIndex, 1);
    EXPECT_EQ(f.state.typedCount, 0);
    EXPECT_EQ(EnabledButtons(f.window), kTypingButtons);
}

TEST_F(Game1Play, AMissWithNoDigitInTheSecretShowsTheDigitsAndOneBlank)
{
    StartWithSecret(u"1234");
    Type("5656");
    EXPECT_EQ(Shown(700, 900), u"5656 ");
    EXPECT_EQ(ColourAt(700, 900), colours::ButtonText);
}

// Rows lie 340 apart, so guess 17 stands at 900 + 16 * 340 = 6340. Guess 18 starts the next
// column, and colIndex 1 with rowIndex 1 counts 17 + 1 = 18 rows submitted.
TEST_F(Game1Play, RowsFillThreeColumnsOfSeventeen)
{
    StartWithSecret(u"1234");
    MissTimes(18);
    EXPECT_EQ(Shown(700, 6340), u"5555 ");  // guess 17, bottom of the first column
    EXPECT_EQ(Shown(2900, 900), u"5555 ");  // guess 18, top of the second
    EXPECT_EQ(f.state.colIndex, 1);
    EXPECT_EQ(f.state.rowIndex, 1);
}

// Where a winning guess is expected. The row number stands left of its row: 360 for one digit, 500
// for two.
struct WinCase {
    int guess;
    int rowX, rowY, numberX;
};

// The printed text becomes part of the test's name, where GoogleTest takes only letters, digits
// and underscores.
void PrintTo(const WinCase& c, std::ostream* out)
{
    *out << "Guess" << c.guess;
}

class Game1Win : public Game1Play, public ::testing::WithParamInterface<WinCase> {
protected:
    // Used both straight after the win and after a repaint, since both must give the same picture
    // and put the drawing colour back.
    void ExpectWinShown(const WinCase& c)
    {
        EXPECT_EQ(Shown(c.rowX, c.rowY), u"1234 $$$$");
        EXPECT_EQ(ColourAt(c.rowX, c.rowY), colours::Red);
        EXPECT_EQ(Shown(c.numberX, c.rowY), DecimalText(c.guess));
        EXPECT_EQ(ColourAt(c.numberX, c.rowY), colours::Blue);
        EXPECT_EQ(Shown(1900, 6850), u"Комбинация угадана.");
        EXPECT_EQ(ColourAt(1900, 6850), colours::Green);
        EXPECT_EQ(f.window.colour(), colours::ButtonText);
        EXPECT_EQ(EnabledButtons(f.window), kIdleButtons);
    }
};

TEST_P(Game1Win, ShowsTheRowInRedItsNumberInBlueAndTheMessage)
{
    const WinCase& c = GetParam();
    StartWithSecret(u"1234");
    MissTimes(c.guess - 1);
    Type("1234");
    ExpectWinShown(c);
    // Guess 10, for example, must leave column 0 and row 10.
    EXPECT_EQ(f.state.colIndex * kRowsPerColumn + f.state.rowIndex, c.guess)
        << "the position moved past the winning row";

    EraseAndRedrawScreen(f.game);
    ExpectWinShown(c);
    // Every row up to the winning one (which is drawn again in red), its number and the message.
    EXPECT_EQ(TextsOn(f.window).size(), static_cast<std::size_t>(c.guess + 2));
}

// Guesses 9 and 10 sit on either side of the change to two-digit numbers; 17, 34 and 51 are the
// bottom rows of the three columns.
INSTANTIATE_TEST_SUITE_P(Game1, Game1Win,
                         ::testing::Values(WinCase{1, 700, 900, 340}, WinCase{9, 700, 3620, 340},
                                           WinCase{10, 700, 3960, 200}, WinCase{17, 700, 6340, 200},
                                           WinCase{34, 2900, 6340, 2400}, WinCase{51, 5100, 6340, 4600}),
                         ::testing::PrintToStringParamName());

// All four digits of 2143 are in 1234 but none in place, so even "****" loses on the last row. The
// position stays at column 2, row 16, with the entry still full, because there is no further row
// to move to. The message has "НЕ" when the game ends but "не" after a repaint, so the two
// expectations differ on purpose.
TEST_F(Game1Play, The51stMissLosesTheGame)
{
    StartWithSecret(u"1234");
    MissTimes(50);
    Type("2143");
    EXPECT_EQ(Shown(5100, 6340), u"2143 ****");
    EXPECT_EQ(Shown(1700, 6850), u"Комбинация НЕ угадана.");
    EXPECT_EQ(ColourAt(1700, 6850), colours::Blue);
    EXPECT_EQ(EnabledButtons(f.window), kIdleButtons);
    EXPECT_EQ(f.state.pressed, kLostMark);
    EXPECT_EQ(f.state.colIndex, 2);
    EXPECT_EQ(f.state.rowIndex, 16);
    EXPECT_EQ(f.state.typedCount, 4);
    EXPECT_EQ(f.state.entry, u"2143");

    EraseAndRedrawScreen(f.game);
    EXPECT_EQ(Shown(1700, 6850), u"Комбинация не угадана.");
    EXPECT_EQ(Shown(5100, 6340), u"2143 ****");
    EXPECT_EQ(Shown(700, 900), u"5555     ");
    EXPECT_EQ(TextsOn(f.window).size(), 52U);  // all 51 rows and the message
}

// The buttons are idle after a loss; a digit raised all the same leaves the
// full last row as it is.
TEST_F(Game1Play, ADigitOnTheFullRowOfALostGameChangesNothing)
{
    StartWithSecret(u"1234");
    MissTimes(51);
    // This first call still finds the mark of the lost game in pressed; the second finds a digit.
    EnterDigit(f.game);
    f.state.pressed = u"3";
    EnterDigit(f.game);
    EXPECT_EQ(f.state.entry, u"5555");
    EXPECT_EQ(f.state.typedCount, 4);
    EXPECT_EQ(f.state.history.get(51), u"5555     ");
}

// After "<<" the second row is open but empty, and a repaint draws only the submitted one.
TEST_F(Game1Play, RepaintRedrawsTheOpenRowUnlessItWasErased)
{
    StartWithSecret(u"1234");
    Type("5555");
    Type("12");
    EraseAndRedrawScreen(f.game);
    EXPECT_EQ(Shown(700, 900), u"5555     ");
    EXPECT_EQ(Shown(700, 1240), u"12       ");

    Type("<<");
    EraseAndRedrawScreen(f.game);
    EXPECT_EQ(Shown(700, 1240), u"(nothing)");
    EXPECT_EQ(TextsOn(f.window).size(), 1U);
}

// The lost game before it filled all 51 rows, so a row left over from it would show up in the
// repaint.
TEST_F(Game1Play, ANewGameRepaintsAsAnEmptyBoard)
{
    StartWithSecret(u"1234");
    MissTimes(51);
    StartWithSecret(u"4321");
    EXPECT_EQ(EnabledButtons(f.window), kTypingButtons);
    EraseAndRedrawScreen(f.game);
    EXPECT_TRUE(TextsOn(f.window).empty());
}

}  // namespace
}  // namespace quorlendix
