/*
 * Plays scripted Game 2s on a fake clock and generator and compares the drawn items, the buttons
 * and the state record with literal positions, colours and texts. A test pushes its draws first,
 * then starts the game through the buttons, and answers by button. Where the buttons could not
 * produce the situation, it writes the state and calls TakeAnswer directly. Literal coordinates
 * pin the layout, so moving a row or a message on the board means changing them here too.
 */
#include <array>

#include <gtest/gtest.h>

#include "game2/tests/game2_helpers.h"

namespace quorlendix::testing {
namespace {

// Probes 1 to 5 answered 1, 1, 1, 0, 0 leave the digits 1, 2, 3 and 6; laid
// in that order they give W X Y Z = 1 2 3 6, and the code Y Z X W needs all
// five guesses of the distinct-digits solver: found on move 10.
constexpr TextView kLongestCode = u"3621";
// The first five answers go to the probes 1111 to 5555, the other four to the solver's guesses
// 1236 (0), 2136 (0), 6321 (2) and 6312 (0). The trail 0020 then leads to 3621 as the tenth guess.
constexpr TextView kLongestAnswers = u"111000020";

void ScriptLongestGame(ScriptedRandom& random)
{
    // 0.5 is used up before the digit of the first probe is drawn. The five digits differ, so no
    // probe has to draw again or fall back on a partner digit.
    random.push({0.5, DigitValue(1), DigitValue(2), DigitValue(3), DigitValue(4), DigitValue(5)});
    // Places in rising order lay the counted digits out as 1 2 3 6.
    random.push({PlaceValue(1), PlaceValue(2), PlaceValue(3), PlaceValue(4)});
}

class Board2 : public ::testing::Test {
protected:
    // Draws must be pushed before this call, because the first probe is drawn inside it.
    void start()
    {
        table.clock.set({12, 34});
        StartThroughButtons(game);
    }

    ScriptedGame table;
    Game& game = table.game;
};

TEST_F(Board2, StartShowsTheFirstProbeAsMoveOne)
{
    table.random.push({0.5, DigitValue(4)});
    start();

    // The seed is the negated sum -(12 + 34), and the one-element list also proves that the
    // generator was reseeded just once.
    EXPECT_EQ(table.random.reseeds, std::vector<int>{-46});
    EXPECT_EQ(table.random.clockReseeds, 0);
    // Exactly the probe and its still blank answer: a move number or an end message drawn this
    // early would fail here.
    ASSERT_EQ(game.window.items().size(), 2U);
    const DrawnItem* probe = TextAt(game.window, kGuessX, 940);
    const DrawnItem* answer = TextAt(game.window, kAnswerX, 940);
    ASSERT_NE(probe, nullptr);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(*probe, (DrawnItem{ItemKind::TextRun, 1900, 940, colours::ButtonText, 28, u"4444"}));
    EXPECT_EQ(*answer, (DrawnItem{ItemKind::TextRun, 4000, 940, colours::ButtonText, 28, u" "}));
    EXPECT_EQ(EnabledButtons(game.window), kAnsweringButtons);
    EXPECT_EQ(game.window.fontSize(), 14);
    EXPECT_EQ(game.state.moveCount, 1);
    EXPECT_EQ(game.state.gameMode, kGame2InPlay);
}

// Only a handler raised where no button could answers past move 10; the
// board holds eleven moves and nothing beyond them is touched.
TEST_F(Board2, AnAnswerPastTheLastMoveTheBoardHoldsIsIgnored)
{
    table.random.push({0.5, DigitValue(1)});
    start();
    game.state.moveCount = 11;
    game.state.pressed = u"0";
    const StateRecord before = game.state;
    TakeAnswer(game);
    EXPECT_EQ(game.state.moveCount, 11);
    EXPECT_EQ(game.state.answers.get(11), before.answers.get(11));
    EXPECT_EQ(game.state.solverState, before.solverState);
}

TEST_F(Board2, StartFillsTheMovesWithNoGuessAndNoAnswer)
{
    table.random.push({0.5, DigitValue(2)});
    start();
    for (int k = 2; k <= 10; ++k) {
        EXPECT_EQ(game.state.guesses.get(k), kNoGuess) << k;
        // StartGame2 stores an empty text, which reads back as one blank.
        EXPECT_EQ(game.state.answers.get(k), u" ") << k;
    }
    // The start resets only ten slots, so the eleventh still holds the null characters of a fresh
    // record.
    EXPECT_EQ(game.state.guesses.get(11), Text(4, u'\0'));
}

TEST_F(Board2, EveryMoveStandsInItsRowAndTheTenthNumberFurtherLeft)
{
    ScriptLongestGame(table.random);
    start();
    for (const char16_t answer : kLongestAnswers) {
        PressAnswer(game, answer);
        EXPECT_EQ(game.window.fontSize(), 14);
    }
    ASSERT_EQ(CurrentGuess(game), kLongestCode);
    PressAnswer(game, u'4');

    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        // Rows are 540 apart: move 1 stands at 940, move 10 at 5800.
        const DrawnItem* guess = TextAt(game.window, 1900, k * 540 + 400);
        const DrawnItem* answer = TextAt(game.window, 4000, k * 540 + 400);
        ASSERT_NE(guess, nullptr);
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(guess->text, game.state.guesses.get(k));
        EXPECT_EQ(guess->fontSize, 28);
        EXPECT_EQ(answer->text, k < 10 ? Text(1, kLongestAnswers[static_cast<std::size_t>(k - 1)]) : u"4");
    }
    const DrawnItem* number = TextAt(game.window, 850, 5800);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(*number, (DrawnItem{ItemKind::TextRun, 850, 5800, colours::Blue, 28, u"10"}));
    const DrawnItem* message = TextAt(game.window, 1900, 6850);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(*message, (DrawnItem{ItemKind::TextRun, 1900, 6850, colours::Green, 14, u"Комбинация угадана."}));
    EXPECT_EQ(game.window.fontSize(), 14);
    EXPECT_EQ(game.window.colour(), colours::ButtonText);
}

TEST_F(Board2, FourOnMoveOneEndsTheGameFound)
{
    table.random.push({0.5, DigitValue(6)});
    start();

    PressAnswer(game, u'4');

    const DrawnItem* number = TextAt(game.window, 1050, 940);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(*number, (DrawnItem{ItemKind::TextRun, 1050, 940, colours::Blue, 28, u"1"}));
    const DrawnItem* message = TextAt(game.window, 1900, 6850);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->colour, colours::Green);
    EXPECT_EQ(message->text, u"Комбинация угадана.");
    EXPECT_EQ(game.state.answers.get(1), u"4");
    // CodeFound writes the answer into the current move and does not advance the count.
    EXPECT_EQ(game.state.moveCount, 1);
    EXPECT_EQ(game.state.endFlag, kCodeFound);
    EXPECT_TRUE(ShowsIdlePattern(game.window));
    EXPECT_EQ(game.window.fontSize(), 14);
}

// The buttons leave only "4" after the forced final guess; an answer that
// reaches it all the same is the player's error.
TEST_F(Board2, AnyOtherAnswerToTheForcedGuessIsThePlayersError)
{
    table.random.push({0.5, DigitValue(1), DigitValue(3), DigitValue(2), DigitValue(4), DigitValue(5)});
    table.random.push({PlaceValue(1), PlaceValue(2), PlaceValue(3), PlaceValue(4)});
    start();
    for (int probe = 1; probe <= 5; ++probe) {
        // Five zeros rule out 1 to 5, so the forced sixth guess can only be 6666.
        PressAnswer(game, u'0');
    }
    // TakeAnswer raises endFlag by one, which reaches kPlayerError only from this value.
    ASSERT_EQ(game.state.endFlag, kForcedGuessShown);
    game.state.pressed = u"0";

    TakeAnswer(game);

    EXPECT_EQ(game.state.endFlag, kPlayerError);
    // The error path returns before the move count goes up, so the wrong answer stays beside the
    // forced guess.
    EXPECT_EQ(game.state.moveCount, 6);
    EXPECT_EQ(game.state.answers.get(6), u"0");
    const DrawnItem* message = TextAt(game.window, 70, 6850);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(*message, (DrawnItem{ItemKind::TextRun, 70, 6850, colours::Blue, 14,
                                   u"Комбинация не угадана из-за Вашей ошибки."}));
    EXPECT_TRUE(ShowsIdlePattern(game.window));
    EXPECT_FALSE(Shows(game.window, u"Комбинация угадана."));
}

}  // namespace
}  // namespace quorlendix::testing
