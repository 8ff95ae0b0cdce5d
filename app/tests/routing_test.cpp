/*
 * Walks a game through its five screens by calling the event handlers directly, and works out from
 * the state record which screen is shown. A table gives, for a screen and an event, the screen
 * that follows and the buttons left on. Each row starts from a newly loaded game, which is first
 * brought to its screen by mouse presses. The other tests use the same helpers to compare the
 * printed rules with their tables, to see that a repaint changes nothing, and to check the window
 * after loading.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "app/routing.h"
#include "app/rules_screens.h"
#include "tests/fake_game.h"

namespace quorlendix {
namespace {

using testing::EnabledButtons;
using testing::LoadedGame;
using testing::TextsOn;

// The state record has no such value; ScreenOf derives it from the mode, the screen code and the
// secret.
enum class Screen { Start, Rules1, Board1, Rules2, Board2 };

const char* NameOf(Screen s)
{
    static const std::map<Screen, const char*> names{
        {Screen::Start, "Start"}, {Screen::Rules1, "Rules1"}, {Screen::Board1, "Board1"}, {Screen::Rules2, "Rules2"},
        {Screen::Board2, "Board2"}};
    // Throws if a screen is missing from the map, so a new enumerator needs an entry here.
    return names.at(s);
}

// Within Game 1's mode the screen code is looked at before the secret: code "E" means the rules
// whether or not a secret is held, and only without that code does an empty secret tell the start
// from a board. Outside that mode the game is either in play or showing the rules of Game 2.
Screen ScreenOf(const StateRecord& s)
{
    if (s.gameMode == kGame1) {
        if (s.screenCode == u"E") {
            return Screen::Rules1;
        }
        return s.secret.empty() ? Screen::Start : Screen::Board1;
    }
    if (s.gameMode == kGame2InPlay) {
        // A check on the way: a Game 2 in play has at least its first move. It is an EXPECT
        // because an ASSERT cannot be used in a function that returns a value.
        EXPECT_GE(s.moveCount, 1);
        return Screen::Board2;
    }
    // What remains is the rules of Game 2, where no move may be counted yet.
    EXPECT_EQ(s.moveCount, 0);
    return Screen::Rules2;
}

enum class Event { C1Letter, C1Space, C1Enter, C1Mouse, C9Letter, C9Space, C9Enter, C9Mouse, Page };

void Raise(Game& game, Event e)
{
    // The letter A, taken as a key that is neither Space nor Enter.
    constexpr int kKeyA = 65;
    // There is no default, so a compiler that warns about unhandled enumerators can point out a
    // new event left out here.
    switch (e) {
    case Event::C1Letter: OnCommand1KeyDown(game, kKeyA); break;
    case Event::C1Space: OnCommand1KeyDown(game, kKeySpace); break;
    case Event::C1Enter: OnCommand1KeyDown(game, kKeyEnter); break;
    case Event::C1Mouse: OnCommand1MouseDown(game); break;
    case Event::C9Letter: OnCommand9KeyDown(game, kKeyA); break;
    case Event::C9Space: OnCommand9KeyDown(game, kKeySpace); break;
    case Event::C9Enter: OnCommand9KeyDown(game, kKeyEnter); break;
    case Event::C9Mouse: OnCommand9MouseDown(game); break;
    case Event::Page: OnWindowMouseDown(game); break;
    }
}

// Counts on a newly loaded game, because the presses are fixed: two presses of the Game 1 button
// lead to its board from the start, but from the rules they would pass the board and end at the
// rules again. A failed ASSERT leaves this function only, and the caller goes on.
void Reach(Game& game, Screen screen)
{
    switch (screen) {
    case Screen::Start: break;
    case Screen::Rules1: Raise(game, Event::C1Mouse); break;
    case Screen::Board1: Raise(game, Event::C1Mouse); Raise(game, Event::C1Mouse); break;
    case Screen::Rules2: Raise(game, Event::C9Mouse); break;
    case Screen::Board2: Raise(game, Event::C9Mouse); Raise(game, Event::C9Mouse); break;
    }
    ASSERT_EQ(ScreenOf(game.state), screen);
}

// One character for each button from Command1 to Command10. Here the first and the ninth are on,
// the two that choose a game.
constexpr const char* kIdle = "1000000010";
constexpr const char* kTyping = "1011111111";     // a Game 1 in play: "0" off
constexpr const char* kAnswering = "1111110010";  // a Game 2 on its first move: "0" to "4"

struct Transition {
    Screen from;
    Event event;
    Screen to;
    const char* buttons;
};

// Joins the screen and the event, as in "Rules1_Game2Mouse". GoogleTest refuses two tests of the
// same name, so a pair may stand in the table only once.
std::string TransitionName(const ::testing::TestParamInfo<Transition>& info)
{
    static const std::map<Event, const char*> events{
        {Event::C1Letter, "Game1Letter"}, {Event::C1Space, "Game1Space"}, {Event::C1Enter, "Game1Enter"},
        {Event::C1Mouse, "Game1Mouse"},   {Event::C9Letter, "Game2Letter"}, {Event::C9Space, "Game2Space"},
        {Event::C9Enter, "Game2Enter"},   {Event::C9Mouse, "Game2Mouse"},   {Event::Page, "Page"}};
    return std::string(NameOf(info.param.from)) + "_" + events.at(info.param.event);
}

class ScreenTransitions : public ::testing::TestWithParam<Transition> {};

TEST_P(ScreenTransitions, LeadToTheScreenAndButtonsOfTheTable)
{
    const Transition& t = GetParam();
    // Loaded anew for each row, so no row sees what another one did.
    LoadedGame g;
    Reach(g.game, t.from);
    Raise(g.game, t.event);
    EXPECT_EQ(ScreenOf(g.game.state), t.to) << NameOf(ScreenOf(g.game.state));
    EXPECT_EQ(EnabledButtons(g.game.window), t.buttons);
    // Reads as "if the code says rules 1, the mode is Game 1". ScreenOf never looks at the code in
    // the other modes, so a code left behind there would go unnoticed without this line.
    EXPECT_TRUE(g.game.state.screenCode != u"E" || g.game.state.gameMode == kGame1);
}

using enum Screen;
using enum Event;

// The letter rows set the two game buttons apart: on Game 1's button a letter shows the rules of
// Game 1 from each screen and never starts a game, on Game 2's button it has no effect. Space,
// Enter and the mouse start a game only from its own rules. A page click starts the game whose
// rules are shown and does nothing at the start or on a board.
INSTANTIATE_TEST_SUITE_P(
    Routing, ScreenTransitions,
    ::testing::Values(
        Transition{Start, Page, Start, kIdle},
        Transition{Start, C1Letter, Rules1, kIdle},
        Transition{Start, C1Mouse, Rules1, kIdle},
        Transition{Start, C9Letter, Start, kIdle},
        Transition{Start, C9Space, Rules2, kIdle},
        Transition{Start, C9Enter, Rules2, kIdle},
        Transition{Start, C9Mouse, Rules2, kIdle},
        Transition{Rules1, C1Letter, Rules1, kIdle},
        Transition{Rules1, C1Space, Board1, kTyping},
        Transition{Rules1, C1Enter, Board1, kTyping},
        Transition{Rules1, C1Mouse, Board1, kTyping},
        Transition{Rules1, Page, Board1, kTyping},
        Transition{Rules1, C9Letter, Rules1, kIdle},
        Transition{Rules1, C9Mouse, Rules2, kIdle},
        Transition{Board1, C1Letter, Rules1, kIdle},
        Transition{Board1, C1Space, Rules1, kIdle},
        Transition{Board1, C1Mouse, Rules1, kIdle},
        Transition{Board1, Page, Board1, kTyping},
        Transition{Board1, C9Letter, Board1, kTyping},
        Transition{Board1, C9Space, Rules2, kIdle},
        Transition{Board1, C9Mouse, Rules2, kIdle},
        Transition{Rules2, C1Letter, Rules1, kIdle},
        Transition{Rules2, C1Enter, Rules1, kIdle},
        Transition{Rules2, C1Mouse, Rules1, kIdle},
        Transition{Rules2, C9Letter, Rules2, kIdle},
        Transition{Rules2, C9Space, Board2, kAnswering},
        Transition{Rules2, C9Enter, Board2, kAnswering},
        Transition{Rules2, C9Mouse, Board2, kAnswering},
        Transition{Rules2, Page, Board2, kAnswering},
        Transition{Board2, C1Letter, Rules1, kIdle},
        Transition{Board2, C1Mouse, Rules1, kIdle},
        Transition{Board2, C9Letter, Board2, kAnswering},
        Transition{Board2, C9Enter, Rules2, kIdle},
        Transition{Board2, C9Mouse, Rules2, kIdle},
        Transition{Board2, Page, Board2, kAnswering}),
    TransitionName);

// The lines of a rules screen as printed: each at the left edge of the next
// line, in dark purple; the empty ones leave a blank line.
void ExpectRulesShown(const WindowModel& window, const RulesText& rules, int lineHeight)
{
    std::vector<DrawnItem> expected;
    // Empty lines add no item but still advance the index, so the height of a line depends only on
    // its place in the table.
    for (std::size_t i = 0; i < rules.size(); ++i) {
        if (!rules[i].empty()) {
            expected.push_back({ItemKind::TextRun, 0, static_cast<int>(i) * lineHeight, colours::RulesPurple,
                                WindowModel::kWindowFontSize, Text(rules[i])});
        }
    }
    EXPECT_EQ(TextsOn(window), expected);
    // Printing in purple must not leave purple as the window's current colour.
    EXPECT_EQ(window.colour(), colours::ButtonText);
}

TEST(RulesScreens, PrintTheirLinesFromTheTopLeftCorner)
{
    LoadedGame g;
    // Asked of the same metrics object that belongs to the loaded game, so the expected heights
    // follow its measure and not a fixed number.
    const int lineHeight = g.metrics.lineHeight(WindowModel::kWindowFontSize);
    Raise(g.game, C1Mouse);
    ExpectRulesShown(g.game.window, kRules1, lineHeight);
    EXPECT_EQ(TextsOn(g.game.window)[0].text, u"  Игра ''Тарвиклон 1''.");
    EXPECT_EQ(TextsOn(g.game.window)[0].y, 4 * lineHeight);
    EXPECT_EQ(kRules1[11], u"  совпадающий по знакоместу.       ");

    // Pressed with the first rules still shown; the full comparison that follows would find any
    // line left of them.
    Raise(g.game, C9Mouse);
    ExpectRulesShown(g.game.window, kRules2, lineHeight);
    EXPECT_EQ(kRules1[20], kRules2[20]) << "both end with the same credit line";
}

TEST(Repaint, RedrawsEveryScreenWithoutChangingIt)
{
    for (const Screen screen : {Start, Rules1, Board1, Rules2, Board2}) {
        // A new game for each screen, as Reach needs one at the start.
        LoadedGame g;
        Reach(g.game, screen);
        // Copied before the repaint, because the window's own list changes with it.
        const auto before = g.game.window.items();
        const std::string buttons = EnabledButtons(g.game.window);
        const StateRecord state = g.game.state;

        OnEraseAndPaint(g.game);
        EXPECT_EQ(ScreenOf(g.game.state), screen);
        // Equality covers order and number, so items drawn twice over the old ones would fail.
        EXPECT_EQ(g.game.window.items(), before) << NameOf(screen);
        EXPECT_EQ(EnabledButtons(g.game.window), buttons) << NameOf(screen);
        // Shows that the repaint did not begin a new game with another secret.
        EXPECT_EQ(g.game.state.secret, state.secret);
    }
}

TEST(Repaint, OfTheRules1SetsTheIdleButtonsAgainButOfTheRules2LeavesThem)
{
    LoadedGame g;
    Reach(g.game, Rules1);
    // Turned on by hand, against the idle pattern, to see whether the repaint sets the buttons or
    // leaves them.
    g.game.window.setEnabled(Button::Command5, true);
    OnPaint(g.game);
    EXPECT_EQ(EnabledButtons(g.game.window), kIdle);

    Raise(g.game, C9Mouse);
    g.game.window.setEnabled(Button::Command5, true);
    OnPaint(g.game);
    // The first, fifth and ninth are on: the button set by hand has outlasted the repaint.
    EXPECT_EQ(EnabledButtons(g.game.window), "1000100010");
}

TEST(Load, LeavesOnlyTheGameButtonsUsableAndDrawsNothing)
{
    LoadedGame g;
    // Looked at before any event, so this is the state that loading alone leaves.
    EXPECT_EQ(EnabledButtons(g.game.window), kIdle);
    // Painting the start screen must add no item, which the next line checks.
    OnPaint(g.game);
    EXPECT_TRUE(g.game.window.items().empty());
    EXPECT_EQ(g.game.window.fontSize(), 14.25);
}

}  // namespace
}  // namespace quorlendix
