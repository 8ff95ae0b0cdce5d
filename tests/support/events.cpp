/*
 * Builds input events for the tests, puts them into words, and hands them to the game's handlers.
 * CanRaise answers from the buttons' enabled state alone and changes nothing, while Raise does not
 * consult it, so a caller that wants only what a player could do must ask first.
 */
#include "tests/support/events.h"

#include "app/routing/routing.h"

namespace quorlendix::testing {

// The key of 0 is a filler: neither Describe nor Raise reads it for a click.
Event ClickOn(Button button)
{
    return {EventKind::Click, button, 0};
}

Event Game1Key(int key)
{
    return {EventKind::Game1Key, Button::Command1, key};
}

Event Game2Key(int key)
{
    return {EventKind::Game2Key, Button::Command9, key};
}

std::string Describe(const Event& e)
{
    switch (e.kind) {
    // IndexOf counts from 0 and the names from 1, so index 4 reads "click Command5".
    case EventKind::Click: return "click Command" + std::to_string(IndexOf(e.button) + 1);
    case EventKind::Game1Key: return "key " + std::to_string(e.key) + " on Command1";
    case EventKind::Game1Mouse: return "mouse on Command1";
    case EventKind::Game2Key: return "key " + std::to_string(e.key) + " on Command9";
    case EventKind::Game2Mouse: return "mouse on Command9";
    case EventKind::Page: return "click on the page";
    case EventKind::Paint: return "paint";
    case EventKind::EraseAndPaint: break;
    }
    return "erase and paint";
}

bool CanRaise(const Game& game, const Event& e)
{
    switch (e.kind) {
    case EventKind::Click: return game.window.isEnabled(e.button);
    case EventKind::Game1Key:
    case EventKind::Game1Mouse: return game.window.isEnabled(Button::Command1);
    case EventKind::Game2Key:
    case EventKind::Game2Mouse: return game.window.isEnabled(Button::Command9);
    // Page clicks and both paints depend on no button.
    default: return true;
    }
}

void Raise(Game& game, const Event& e)
{
    switch (e.kind) {
    case EventKind::Click: OnClick(game, e.button); break;
    case EventKind::Game1Key: OnCommand1KeyDown(game, e.key); break;
    case EventKind::Game1Mouse: OnCommand1MouseDown(game); break;
    case EventKind::Game2Key: OnCommand9KeyDown(game, e.key); break;
    case EventKind::Game2Mouse: OnCommand9MouseDown(game); break;
    case EventKind::Page: OnWindowMouseDown(game); break;
    case EventKind::Paint: RedrawScreen(game); break;
    case EventKind::EraseAndPaint: EraseAndRedrawScreen(game); break;
    }
}

// Calls OnClick without asking whether the button is enabled; "12<3" makes four clicks, the third
// on Command10.
void TypeDigits(Game& game, std::string_view keys)
{
    for (const char key : keys) {
        OnClick(game, key == '<' ? Button::Command10 : DigitButton(static_cast<char16_t>(key)));
    }
}

}  // namespace quorlendix::testing
