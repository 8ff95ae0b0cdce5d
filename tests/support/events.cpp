#include "tests/support/events.h"

namespace quorlendix::testing {

namespace {

std::string NameOf(Button button)
{
    return "Command" + std::to_string(IndexOf(button) + 1);
}

}  // namespace

std::string Describe(const Event& e)
{
    switch (e.kind) {
    case EventKind::Load: return "load";
    case EventKind::Paint: return "paint";
    case EventKind::EraseAndPaint: return "erase and paint";
    case EventKind::PageMouseDown: return "click on the page";
    case EventKind::KeyDown: return "key " + std::to_string(e.key) + " on " + NameOf(e.button);
    case EventKind::MouseDown: return "mouse on " + NameOf(e.button);
    case EventKind::Click: break;
    }
    return "click " + NameOf(e.button);
}

bool CanRaise(const Game& game, const Event& e)
{
    switch (e.kind) {
    case EventKind::KeyDown:
    case EventKind::MouseDown: return IsGameButton(e.button) && game.window.isEnabled(e.button);
    case EventKind::Click: return !IsGameButton(e.button) && game.window.isEnabled(e.button);
    default: return true;
    }
}

void TypeDigits(Game& game, std::string_view keys)
{
    for (const char key : keys) {
        RouteEvent(game, ClickOn(key == '<' ? Button::Command10 : DigitButton(static_cast<char16_t>(key))));
    }
}

}  // namespace quorlendix::testing
