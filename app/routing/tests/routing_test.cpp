/*
 * Drives whole games with window events and checks the screen, the buttons and the picture that
 * result. A table of transitions pins where each listed press leads, and a second table checks
 * that RouteEvent does the same as calling the handler directly. The remaining tests cover the
 * printed rules, repaints and loading. Most tests start from a fresh Session, which is already
 * loaded, and use Reach to press their way to the screen they need.
 */
#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/routing/routing.h"
#include "app/routing/rules_screens.h"
#include "app/routing/screen_shown.h"
#include "tests/support/events.h"
#include "tests/support/test_game.h"
#include "tests/support/window_reading.h"

namespace quorlendix {
namespace {

using testing::EnabledButtons;
using testing::TextsOn;

using testing::Session;

// On the real generator, so that every start draws freely.
constexpr ClockTime kAnyTime{12, 34};

// The presses on the game buttons and the page, each with its name.
struct NamedEvent {
    // Ends up in the test's name through PrintTo, so it may hold only letters, digits and
    // underscores, and no two rows of the table may share both screen and event name.
    const char* name;
    Event event;
};

// A key that is neither Space nor Enter. The table expects it to open the rules of Game 1 but not
// to start a game from them, and to do nothing on Game 2's button.
constexpr int kKeyA = 65;
const NamedEvent C1Letter{"Game1Letter", testing::Game1Key(kKeyA)};
const NamedEvent C1Space{"Game1Space", testing::Game1Key(kKeySpace)};
const NamedEvent C1Enter{"Game1Enter", testing::Game1Key(kKeyEnter)};
const NamedEvent C1Mouse{"Game1Mouse", testing::kGame1Mouse};
const NamedEvent C9Letter{"Game2Letter", testing::Game2Key(kKeyA)};
const NamedEvent C9Space{"Game2Space", testing::Game2Key(kKeySpace)};
const NamedEvent C9Enter{"Game2Enter", testing::Game2Key(kKeyEnter)};
const NamedEvent C9Mouse{"Game2Mouse", testing::kGame2Mouse};
const NamedEvent Page{"Page", kPageMouseDown};

// Goes through RouteEvent rather than a handler, so each step of a test exercises the routing too.
void Raise(Game& game, const NamedEvent& e)
{
    RouteEvent(game, e.event);
}

// Expects a game on the start screen. The first press on a game button opens its rules and the
// second starts the game, so a board takes two. Called on Rules1 to reach Rules1, it would start
// the game instead and fail its own check.
void Reach(Game& game, Screen screen)
{
    switch (screen) {
    case Screen::Rules1: Raise(game, C1Mouse); break;
    case Screen::Board1:
        Raise(game, C1Mouse);
        Raise(game, C1Mouse);
        break;
    case Screen::Rules2: Raise(game, C9Mouse); break;
    case Screen::Board2:
        Raise(game, C9Mouse);
        Raise(game, C9Mouse);
        break;
    default: break;  // the start needs no event
    }
    // A failure here leaves only this function: the calling test goes on, from the wrong screen,
    // and its later failures follow from this one.
    ASSERT_EQ(ScreenShown(game.state), screen);
}

using testing::kAnsweringButtons;
using testing::kIdleButtons;
using testing::kTypingButtons;

struct Transition {
    Screen from;
    NamedEvent event;
    Screen to;
    // One character for each button in order, '1' where it is enabled, as EnabledButtons writes
    // them.
    std::string_view buttons;
};

// The name of a row, in the test's name and wherever the row is printed.
void PrintTo(const Transition& t, std::ostream* out)
{
    *out << NameOf(t.from) << "_" << t.event.name;
}

class ScreenTransitions : public ::testing::TestWithParam<Transition> {};

TEST_P(ScreenTransitions, LeadToTheScreenAndButtonsOfTheTable)
{
    const Transition& t = GetParam();
    Session g(kAnyTime);
    Reach(g.game, t.from);
    Raise(g.game, t.event);
    EXPECT_EQ(ScreenShown(g.game.state), t.to) << NameOf(ScreenShown(g.game.state));
    EXPECT_EQ(EnabledButtons(g.game.window), t.buttons);
    // ScreenShown reads screenCode only in Game 1, so a kRules1Shown left behind by a change to
    // Game 2, as in the row from Rules1 to Rules2, would pass the check of the screen. This line
    // catches it.
    EXPECT_TRUE(g.game.state.screenCode != kRules1Shown || g.game.state.gameMode == kGame1);
}

using enum Screen;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Routing, ScreenTransitions,
    ::testing::Values(
        Transition{Start, Page, Start, kIdleButtons},
        Transition{Start, C1Letter, Rules1, kIdleButtons},
        Transition{Start, C1Mouse, Rules1, kIdleButtons},
        Transition{Start, C9Letter, Start, kIdleButtons},
        Transition{Start, C9Space, Rules2, kIdleButtons},
        Transition{Start, C9Enter, Rules2, kIdleButtons},
        Transition{Start, C9Mouse, Rules2, kIdleButtons},
        Transition{Rules1, C1Letter, Rules1, kIdleButtons},
        Transition{Rules1, C1Space, Board1, kTypingButtons},
        Transition{Rules1, C1Enter, Board1, kTypingButtons},
        Transition{Rules1, C1Mouse, Board1, kTypingButtons},
        Transition{Rules1, Page, Board1, kTypingButtons},
        Transition{Rules1, C9Letter, Rules1, kIdleButtons},
        Transition{Rules1, C9Mouse, Rules2, kIdleButtons},
        Transition{Board1, C1Letter, Rules1, kIdleButtons},
        Transition{Board1, C1Space, Rules1, kIdleButtons},
        Transition{Board1, C1Mouse, Rules1, kIdleButtons},
        Transition{Board1, Page, Board1, kTypingButtons},
        Transition{Board1, C9Letter, Board1, kTypingButtons},
        Transition{Board1, C9Space, Rules2, kIdleButtons},
        Transition{Board1, C9Mouse, Rules2, kIdleButtons},
        Transition{Rules2, C1Letter, Rules1, kIdleButtons},
        Transition{Rules2, C1Enter, Rules1, kIdleButtons},
        Transition{Rules2, C1Mouse, Rules1, kIdleButtons},
        Transition{Rules2, C9Letter, Rules2, kIdleButtons},
        Transition{Rules2, C9Space, Board2, kAnsweringButtons},
        Transition{Rules2, C9Enter, Board2, kAnsweringButtons},
        Transition{Rules2, C9Mouse, Board2, kAnsweringButtons},
        Transition{Rules2, Page, Board2, kAnsweringButtons},
        Transition{Board2, C1Letter, Rules1, kIdleButtons},
        Transition{Board2, C1Mouse, Rules1, kIdleButtons},
        Transition{Board2, C9Letter, Board2, kAnsweringButtons},
        Transition{Board2, C9Enter, Rules2, kIdleButtons},
        Transition{Board2, C9Mouse, Rules2, kIdleButtons},
        Transition{Board2, Page, Board2, kAnsweringButtons}),
    ::testing::PrintToStringParamName());
// clang-format on

// Each event the window raises, with the handler the game names for it;
// the events a button does not answer do nothing.
struct RoutedEvent {
    Event event;
    // A plain function pointer, which the handlers that take only the game fit directly. Lambdas
    // without captures convert to it and supply the key or button for the others; an empty one
    // states that the event must change nothing.
    void (*handler)(Game&);
};

// clang-format off
const std::array kRoutedEvents{
    RoutedEvent{kLoad, OnLoad},
    RoutedEvent{kPaint, RedrawScreen},
    RoutedEvent{kEraseAndPaint, EraseAndRedrawScreen},
    RoutedEvent{kPageMouseDown, OnWindowMouseDown},
    RoutedEvent{KeyDownOn(Button::Command1, kKeyA), [](Game& g) { OnCommand1KeyDown(g, kKeyA); }},
    RoutedEvent{KeyDownOn(Button::Command1, kKeySpace), [](Game& g) { OnCommand1KeyDown(g, kKeySpace); }},
    RoutedEvent{MouseDownOn(Button::Command1), OnCommand1MouseDown},
    RoutedEvent{KeyDownOn(Button::Command9, kKeyA), [](Game& g) { OnCommand9KeyDown(g, kKeyA); }},
    RoutedEvent{KeyDownOn(Button::Command9, kKeyEnter), [](Game& g) { OnCommand9KeyDown(g, kKeyEnter); }},
    RoutedEvent{MouseDownOn(Button::Command9), OnCommand9MouseDown},
    RoutedEvent{ClickOn(Button::Command2), [](Game& g) { OnClick(g, Button::Command2); }},
    RoutedEvent{ClickOn(Button::Command6), [](Game& g) { OnClick(g, Button::Command6); }},
    RoutedEvent{ClickOn(Button::Command10), [](Game& g) { OnClick(g, Button::Command10); }},
    RoutedEvent{KeyDownOn(Button::Command5, kKeySpace), [](Game&) {}},
    RoutedEvent{MouseDownOn(Button::Command10), [](Game&) {}},
    RoutedEvent{ClickOn(Button::Command1), [](Game&) {}},
    RoutedEvent{ClickOn(Button::Command9), [](Game&) {}},
};
// clang-format on

// A screen, and on Game 1's board the digits typed on it.
struct Place {
    Screen screen;
    // Passed to TypeDigits once the screen is reached; "3<" types a 3 and takes it back, which
    // leaves the row empty again.
    std::string_view typed = {};
};

// On every screen, since a handler taken for another often does the same on
// most of them; a row typed and taken back is what tells a repaint on the
// erased window from one over the picture. The game the routing ran and its
// twin, run by the handler itself, show the same and draw alike afterwards.
TEST(RouteEvent, RunsTheHandlerOfEachEventOnEveryScreen)
{
    // Six places with 17 events each make 102 pairs. Board1 comes twice, with a row partly filled
    // and with one emptied again.
    for (const Place place :
         {Place{Start}, Place{Rules1}, Place{Board1, "12"}, Place{Board1, "3<"}, Place{Rules2}, Place{Board2}}) {
        const Screen screen = place.screen;
        Session routed(kAnyTime);
        Reach(routed.game, screen);
        testing::TypeDigits(routed.game, place.typed);
        for (const RoutedEvent& entry : kRoutedEvents) {
            // Both copies are made afresh for each event, and routed itself is never changed after
            // the typing, so no event sees the effects of the one before it.
            Session twin = routed;
            Session handled = routed;
            RouteEvent(twin.game, entry.event);
            entry.handler(handled.game);
            // All the pairs run inside one test, so a failure can be told apart only by this text:
            // the screen, the digits typed and the event.
            const std::string where = std::string(NameOf(screen)) + " \"" + std::string(place.typed) + "\", " +
                                      testing::Describe(entry.event);
            EXPECT_EQ(ScreenShown(twin.game.state), ScreenShown(handled.game.state)) << where;
            EXPECT_EQ(twin.game.window.items(), handled.game.window.items()) << where;
            EXPECT_EQ(EnabledButtons(twin.game.window), EnabledButtons(handled.game.window)) << where;
            EXPECT_EQ(twin.game.state.entry, handled.game.state.entry) << where;
            EXPECT_EQ(twin.game.state.pressed, handled.game.state.pressed) << where;
        }
    }
}

// The lines of a rules screen as printed: each at the left edge of the next
// line, in dark purple; the empty ones leave a blank line.
void ExpectRulesShown(const WindowModel& window, const RulesText& rules, int lineHeight)
{
    std::vector<DrawnItem> expected;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        if (!rules[i].empty()) {
            expected.push_back({ItemKind::TextRun, 0, static_cast<int>(i) * lineHeight, colours::RulesPurple,
                                WindowModel::kWindowFontSize, Text(rules[i])});
        }
    }
    // Compares the complete list, so a text left over from an earlier screen or a line printed out
    // of order fails as well as a missing one.
    EXPECT_EQ(TextsOn(window), expected);
    // The lines are purple, but the window's colour must be back at ButtonText afterwards, or
    // later text in the current colour would come out purple.
    EXPECT_EQ(window.colour(), colours::ButtonText);
}

TEST(RulesScreens, PrintTheirLinesFromTheTopLeftCorner)
{
    Session g(kAnyTime);
    // Measured rather than written as a number, so the expected positions follow the font in use.
    const int lineHeight = testing::SharedMetrics().lineHeight(WindowModel::kWindowFontSize);
    Raise(g.game, C1Mouse);
    ExpectRulesShown(g.game.window, kRules1, lineHeight);
    EXPECT_EQ(TextsOn(g.game.window)[0].text, u"  Игра ''Тарвиклон 1''.");
    EXPECT_EQ(TextsOn(g.game.window)[0].y, 4 * lineHeight);
    // The spaces at the end belong to the line; a trimmed text would fail here.
    EXPECT_EQ(kRules1[11], u"  совпадающий по знакоместу.       ");

    // Goes straight from one rules screen to the other, so this also shows that the first one's
    // lines were cleared away.
    Raise(g.game, C9Mouse);
    ExpectRulesShown(g.game.window, kRules2, lineHeight);
    // Index 20 is the last of the kRulesLineCount lines.
    EXPECT_EQ(kRules1[20], kRules2[20]) << "both end with the same credit line";
}

TEST(Repaint, RedrawsEveryScreenWithoutChangingIt)
{
    for (const Screen screen : {Start, Rules1, Board1, Rules2, Board2}) {
        Session g(kAnyTime);
        Reach(g.game, screen);
        // A copy, not a reference: the repaint below erases and refills the window's own list, and
        // a reference would compare that list with itself.
        const auto before = g.game.window.items();
        const std::string buttons = EnabledButtons(g.game.window);
        const StateRecord state = g.game.state;

        // The erasing variant is used because it has to build the picture again from the state
        // alone.
        EraseAndRedrawScreen(g.game);
        EXPECT_EQ(ScreenShown(g.game.state), screen);
        EXPECT_EQ(g.game.window.items(), before) << NameOf(screen);
        EXPECT_EQ(EnabledButtons(g.game.window), buttons) << NameOf(screen);
        // A repaint that started the game anew could still show the right screen; a changed secret
        // would give it away.
        EXPECT_EQ(g.game.state.secret, state.secret);
    }
}

TEST(Repaint, OfTheRules1SetsTheIdleButtonsAgainButOfTheRules2LeavesThem)
{
    Session g(kAnyTime);
    Reach(g.game, Rules1);
    // Switched on by hand, as no rules screen enables it: whether it is still on after the repaint
    // tells if the repaint set the buttons.
    g.game.window.setEnabled(Button::Command5, true);
    RedrawScreen(g.game);
    EXPECT_EQ(EnabledButtons(g.game.window), kIdleButtons);

    Raise(g.game, C9Mouse);
    g.game.window.setEnabled(Button::Command5, true);
    RedrawScreen(g.game);
    // The places 1, 5 and 9 are on: the two game buttons, and Command5, which this repaint did not
    // touch.
    EXPECT_EQ(EnabledButtons(g.game.window), "1000100010");
}

TEST(Load, LeavesOnlyTheGameButtonsUsableAndDrawsNothing)
{
    Session g(kAnyTime);
    EXPECT_EQ(EnabledButtons(g.game.window), kIdleButtons);
    // The start screen has nothing to print, so even an explicit repaint must leave the window
    // without items.
    RedrawScreen(g.game);
    EXPECT_TRUE(g.game.window.items().empty());
    EXPECT_EQ(g.game.window.fontSize(), 14.25);
}

// Measuring a line loads the window's fonts, the longest step of start-up:
// the start screen prints nothing and must not ask.
TEST(Load, AndItsPaintAskNoLineHeight)
{
    const testing::RecordingMetrics metrics;
    testing::ScriptedRandom random;
    testing::FixedClock clock;
    // Put together by hand so that the game measures with the recording metrics. Loading is then
    // the test's own step and has to come before the paint.
    Game game{random, clock, metrics};
    OnLoad(game);
    EraseAndRedrawScreen(game);
    EXPECT_TRUE(metrics.asked.empty());
}

}  // namespace
}  // namespace quorlendix
