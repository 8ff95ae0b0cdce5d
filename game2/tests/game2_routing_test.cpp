#include <algorithm>
#include <array>

#include <gtest/gtest.h>

#include "app/routing/rules_screens.h"
#include "app/routing/screen_shown.h"
#include "game1/scoring.h"
#include "game2/tests/game2_helpers.h"
#include "tests/support/all_codes.h"
#include "tests/support/exhaustive_walks.h"

namespace quorlendix::testing {
namespace {

class Game2Routing : public ::testing::Test {
protected:
    [[nodiscard]] bool showsRules2() const
    {
        return game.state.gameMode == kGame2Rules && game.state.moveCount == 0 && Shows(game.window, kRules2[5]);
    }

    [[nodiscard]] bool showsNewGame() const
    {
        const DrawnItem* probe = TextAt(game.window, kGuessX, RowY(1));
        return game.state.gameMode == kGame2InPlay && game.state.moveCount == 1 && probe != nullptr &&
               probe->text == game.state.probes.get(1);
    }

    // Everything drawn, in any order: a repaint may draw in another order
    // than the moves did.
    static bool SameDrawing(const WindowModel& a, const WindowModel& b)
    {
        return std::ranges::is_permutation(a.items(), b.items());
    }

    Session session{ClockTime{7, 21}};
    Game& game = session.game;
};

TEST_F(Game2Routing, SpaceOrEnterOnGame2ShowsTheRulesThenStarts)
{
    for (const int key : {kKeySpace, kKeyEnter}) {
        SCOPED_TRACE(key);
        OnLoad(game);
        OnCommand9KeyDown(game, key);
        EXPECT_TRUE(showsRules2());
        EXPECT_TRUE(ShowsIdlePattern(game.window));

        OnCommand9KeyDown(game, 65);  // a letter does nothing
        EXPECT_TRUE(showsRules2());

        OnCommand9KeyDown(game, key);
        EXPECT_TRUE(showsNewGame());
        EXPECT_EQ(EnabledAnswers(game.window), u"01234");
    }
}

TEST_F(Game2Routing, ClickOnTheRulesPageStartsTheGame)
{
    OnCommand9MouseDown(game);
    OnWindowMouseDown(game);
    EXPECT_TRUE(showsNewGame());

    OnWindowMouseDown(game);  // in play, a click on the page does nothing
    EXPECT_EQ(game.state.moveCount, 1);
}

TEST_F(Game2Routing, Game2DuringAGameBringsBackTheRules)
{
    StartThroughButtons(game);
    PressAnswer(game, u'0');
    ASSERT_EQ(game.state.moveCount, 2);

    OnCommand9MouseDown(game);
    EXPECT_TRUE(showsRules2());
    EXPECT_TRUE(ShowsIdlePattern(game.window));

    OnCommand9MouseDown(game);
    EXPECT_TRUE(showsNewGame());
}

TEST_F(Game2Routing, RepaintRedrawsTheBoardInPlayAndAfterTheEnd)
{
    StartThroughButtons(game);
    PressAnswer(game, u'0');
    PressAnswer(game, u'0');
    const WindowModel inPlay = game.window;

    EraseAndRedrawScreen(game);
    EXPECT_TRUE(SameDrawing(game.window, inPlay));
    EXPECT_EQ(EnabledButtons(game.window), EnabledButtons(inPlay));

    PressAnswer(game, u'4');
    const WindowModel ended = game.window;
    ASSERT_TRUE(Shows(ended, u"Комбинация угадана."));
    ASSERT_NE(TextAt(ended, 1050, RowY(3)), nullptr);

    EraseAndRedrawScreen(game);
    EXPECT_TRUE(SameDrawing(game.window, ended));
    EXPECT_TRUE(ShowsIdlePattern(game.window));
    EXPECT_EQ(game.window.fontSize(), 14);
}

TEST_F(Game2Routing, RepaintAfterThePlayersErrorRedrawsItsMessage)
{
    StartThroughButtons(game);
    for (int probe = 1; probe <= 5; ++probe) {
        PressAnswer(game, u'0');
    }
    game.state.pressed = u"0";
    TakeAnswer(game);  // a "0" to the forced guess, which only "4" may answer
    const WindowModel failed = game.window;
    ASSERT_TRUE(Shows(failed, kPlayerErrorMessage));

    EraseAndRedrawScreen(game);
    EXPECT_TRUE(SameDrawing(game.window, failed));
    EXPECT_TRUE(ShowsIdlePattern(game.window));
}

// Nothing of a Game 2 carries over into the next: started right after it,
// a game plays as the first one of a fresh window. The first game leaves
// behind all it can: the probing runs to its fifth probe, whose answer 1
// leaves three copies of the sixth digit to the triple solver, which tries
// two more places before the "4".
TEST(SecondGame2, PlaysAsTheFirstGameOfAFreshWindow)
{
    const std::vector<Text> codes = AllCodes();
    for (int sum = 0; sum <= kLastSum; ++sum) {
        SCOPED_TRACE(sum);
        Session played(TimeWithSum(sum));
        StartThroughButtons(played.game);
        for (const char16_t answer : TextView(u"00001224")) {
            PressAnswer(played.game, answer);
        }
        ASSERT_EQ(played.game.state.endFlag, kCodeFound);
        ASSERT_EQ(played.game.state.positionTries, 2);
        Session fresh(TimeWithSum(sum));
        StartThroughButtons(played.game);
        StartThroughButtons(fresh.game);

        const Text& code = codes[static_cast<std::size_t>(sum * 11) % codes.size()];
        const HonestPlay second = PlayHonestly(played.game, code);
        const HonestPlay first = PlayHonestly(fresh.game, code);

        EXPECT_EQ(second.guesses, first.guesses);
        EXPECT_EQ(second.answers, first.answers);
        EXPECT_TRUE(second.found);
        EXPECT_EQ(played.game.window.items(), fresh.game.window.items());
    }
}

// What a Game 1 keeps in the record: the board, its next guess and its
// repaint read all of it.
struct Game1Side {
    Text secret;
    Text score;
    Text entry;
    Text guess;
    Text firstRow;
    Integer scratchFlag;
    Integer drawCounter;
    Integer typedCount;
    Integer rowIndex;
    Integer colIndex;

    bool operator==(const Game1Side&) const = default;
};

Game1Side Game1SideOf(const StateRecord& s)
{
    return {s.secret,      s.score,       s.entry,      s.guess,    s.history.get(1),
            s.scratchFlag, s.drawCounter, s.typedCount, s.rowIndex, s.colIndex};
}

void WinGame1OnTheFirstGuess(Game& game)
{
    OnCommand1MouseDown(game);  // the rules
    OnCommand1MouseDown(game);  // a new game
    const Text secret = game.state.secret;
    for (const char16_t digit : secret) {
        OnClick(game, DigitButton(digit));
    }
}

// The two games share one record, and neither may touch what the other
// keeps: a Game 2 through each of its ends, played right after a Game 1 was
// won, leaves that Game 1 as it was and plays as on a fresh window.
TEST(GamesApart, AGame2AfterAGame1LeavesItAsItWasAndPlaysAsOnAFreshWindow)
{
    // Three and one, two pairs, one pair, four different digits, and one
    // digit four times, the forced final guess.
    for (const TextView code : {u"2221", u"1122", u"1123", u"1234", u"6666"}) {
        for (int sum = 0; sum <= kLastSum; ++sum) {
            SCOPED_TRACE(Ascii(code) + " at " + std::to_string(sum));
            Session session(TimeWithSum(sum));
            WinGame1OnTheFirstGuess(session.game);
            ASSERT_EQ(session.game.state.score, kSolvedScore);
            const Game1Side won = Game1SideOf(session.game.state);

            StartThroughButtons(session.game);
            const HonestPlay afterGame1 = PlayHonestly(session.game, code);
            Session fresh(TimeWithSum(sum));
            StartThroughButtons(fresh.game);
            const HonestPlay first = PlayHonestly(fresh.game, code);

            EXPECT_TRUE(afterGame1.found);
            EXPECT_EQ(afterGame1.guesses, first.guesses);
            EXPECT_TRUE(Game1SideOf(session.game.state) == won);
        }
    }
}

// Game 1's side tells its start screen from its board by the secret alone,
// so a Game 2 on a fresh window must leave it empty.
TEST(GamesApart, AGame2OnAFreshWindowLeavesNoGame1Secret)
{
    Session session(ClockTime{7, 21});
    StartThroughButtons(session.game);
    ASSERT_TRUE(PlayHonestly(session.game, u"2221").found);
    EXPECT_EQ(session.game.state.secret, u"");

    StateRecord onGame1Side = session.game.state;
    onGame1Side.gameMode = kGame1;
    onGame1Side.screenCode = kRules1Due;
    EXPECT_EQ(ScreenShown(onGame1Side), Screen::Start);
}

}  // namespace
}  // namespace quorlendix::testing
