#include "app/routing/routing.h"

#include <algorithm>
#include <array>

#include "app/routing/rules_screens.h"
#include "app/routing/screen_shown.h"
#include "game1/board1.h"
#include "game1/guess_entry.h"
#include "game1/secret.h"
#include "game2/board2.h"
#include "game2/start_and_answers.h"

namespace quorlendix {

namespace {

using enum Switch;

// A Game 1 started from "Игра 1" or from a click on the rules page: digits
// and "<" on, "0" off. The click on the page leaves "Игра 2" as it is.
constexpr ButtonPattern kGame1FromButton{On, Off, On, On, On, On, On, On, On, On};
constexpr ButtonPattern kGame1FromPage{On, Off, On, On, On, On, On, On, Keep, On};

bool IsStartKey(int keyCode)
{
    return keyCode == kKeySpace || keyCode == kKeyEnter;
}

void StartGame1(Game& game, const ButtonPattern& pattern)
{
    game.window.apply(pattern);
    game.state.typedCount = 0;
    game.state.colIndex = 0;
    game.state.rowIndex = 0;
    NewSecret(game);
}

// Steps shared by a key and a mouse press on "Игра 1": back to Game 1's side,
// and its rules when they are due. Tells whether the rules were shown.
bool ShowRules1IfDue(Game& game)
{
    auto& s = game.state;
    if (s.gameMode != kGame1) {
        s.screenCode = kRules1Due;
    }
    s.moveCount = 0;
    s.gameMode = kGame1;
    if (s.screenCode == kRules1Due) {
        ShowRules1(game);
        return true;
    }
    return false;
}

// Where the Click of a digit button leads, on Game 1's side and on Game 2's.
enum class Target { Nothing, EnterDigit, TakeAnswer, CodeFound };

struct DigitRoute {
    Button button;
    TextView stores;  // into pressed, before anything else
    Target inGame1;
    Target inGame2;
};

// The button patterns keep "0" off throughout a Game 1, and "5", "6" and "<"
// throughout a Game 2.
constexpr std::array kDigitRoutes{
    DigitRoute{Button::Command2, u"0", Target::Nothing, Target::TakeAnswer},
    DigitRoute{Button::Command3, u"1", Target::EnterDigit, Target::TakeAnswer},
    DigitRoute{Button::Command4, u"2", Target::EnterDigit, Target::TakeAnswer},
    DigitRoute{Button::Command5, u"3", Target::EnterDigit, Target::TakeAnswer},
    DigitRoute{Button::Command6, u"4", Target::EnterDigit, Target::CodeFound},
    DigitRoute{Button::Command7, u"5", Target::EnterDigit, Target::EnterDigit},
    DigitRoute{Button::Command8, u"6", Target::EnterDigit, Target::EnterDigit},
    DigitRoute{Button::Command10, u"0", Target::EnterDigit, Target::EnterDigit},  // "<"
};

// The two buttons that answer their key and mouse presses instead of Click.
struct GameButtonHandlers {
    Button button;
    void (*keyDown)(Game&, int);
    void (*mouseDown)(Game&);
};

constexpr std::array kGameButtons{
    GameButtonHandlers{Button::Command1, OnCommand1KeyDown, OnCommand1MouseDown},
    GameButtonHandlers{Button::Command9, OnCommand9KeyDown, OnCommand9MouseDown},
};

// The entry of a table of buttons for the button, or none.
template <typename Table>
const typename Table::value_type* FindEntry(const Table& table, Button button)
{
    const auto found =
        std::find_if(table.begin(), table.end(), [button](const auto& entry) { return entry.button == button; });
    return found != table.end() ? &*found : nullptr;
}

void Run(Game& game, Target target)
{
    switch (target) {
    case Target::EnterDigit: EnterDigit(game); break;
    case Target::TakeAnswer: TakeAnswer(game); break;
    case Target::CodeFound: CodeFound(game); break;
    case Target::Nothing: break;
    }
}

// From the rules of Game 2 (gameMode 1) to a game in play (2).
void StartGame2FromRules(Game& game)
{
    StartGame2(game);
    ++game.state.gameMode;
}

void StartGame2OrShowRules2(Game& game)
{
    if (game.state.gameMode == kGame2Rules) {
        StartGame2FromRules(game);
        return;
    }
    ShowRules2(game);
    game.window.apply(patterns::Idle);
}

void PressGameButton(Game& game, const Event& e)
{
    const GameButtonHandlers* handlers = FindEntry(kGameButtons, e.button);
    if (handlers == nullptr) {
        return;  // the digit buttons and "<" answer their Click alone
    }
    if (e.kind == EventKind::KeyDown) {
        handlers->keyDown(game, e.key);
    } else {
        handlers->mouseDown(game);
    }
}

}  // namespace

bool IsGameButton(Button button)
{
    return FindEntry(kGameButtons, button) != nullptr;
}

void RouteEvent(Game& game, const Event& e)
{
    switch (e.kind) {
    case EventKind::Load: OnLoad(game); break;
    case EventKind::Paint: RedrawScreen(game); break;
    case EventKind::EraseAndPaint: EraseAndRedrawScreen(game); break;
    case EventKind::PageMouseDown: OnWindowMouseDown(game); break;
    case EventKind::KeyDown:
    case EventKind::MouseDown: PressGameButton(game, e); break;
    case EventKind::Click: OnClick(game, e.button); break;
    }
}

void OnLoad(Game& game)
{
    auto& s = game.state;
    s.gameMode = kGame1;
    s.scratchFlag = 0;
    s.screenCode = kRules1Due;
    s.loopIndex = 0;
    s.moveCount = 0;
    game.window.apply(patterns::Idle);
}

void RedrawScreen(Game& game)
{
    switch (ScreenShown(game.state)) {
    case Screen::Rules1: ShowRules1(game); break;
    case Screen::Rules2: ShowRules2(game); break;
    case Screen::Board2: DrawBoard2(game); break;
    case Screen::Start:
    case Screen::Board1: RepaintBoard1(game); break;
    }
}

void EraseAndRedrawScreen(Game& game)
{
    game.window.erase();
    RedrawScreen(game);
}

void OnCommand1KeyDown(Game& game, int keyCode)
{
    if (!ShowRules1IfDue(game) && game.state.screenCode == kRules1Shown && IsStartKey(keyCode)) {
        StartGame1(game, kGame1FromButton);
    }
}

void OnCommand1MouseDown(Game& game)
{
    if (!ShowRules1IfDue(game) && game.state.screenCode == kRules1Shown) {
        StartGame1(game, kGame1FromButton);
    }
}

void OnCommand9KeyDown(Game& game, int keyCode)
{
    if (IsStartKey(keyCode)) {
        StartGame2OrShowRules2(game);
    }
}

void OnCommand9MouseDown(Game& game)
{
    StartGame2OrShowRules2(game);
}

void OnWindowMouseDown(Game& game)
{
    if (game.state.gameMode == kGame2Rules) {
        StartGame2FromRules(game);
    } else if (game.state.screenCode == kRules1Shown) {
        StartGame1(game, kGame1FromPage);
    }
}

void OnClick(Game& game, Button button)
{
    const DigitRoute* route = FindEntry(kDigitRoutes, button);
    if (route == nullptr) {
        return;  // the game buttons answer their key and mouse presses, not Click
    }
    game.state.pressed = route->stores;
    Run(game, game.state.gameMode == kGame1 ? route->inGame1 : route->inGame2);
}

}  // namespace quorlendix
