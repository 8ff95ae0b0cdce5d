/*
 * Finds a new button for the focus when the focused one is off: on the Game 2 board the nearest
 * enabled answer, elsewhere, or with no answer enabled, the current game's own button.
 */
#include "app/shell/focus_handover.h"

#include <array>
#include <cstdlib>

#include "app/shell/screen_shown.h"

namespace quorlendix {

namespace {

// "0" to "4", the answers of Game 2, in the order of their captions.
constexpr std::array kAnswers{Button::Command2, Button::Command3, Button::Command4, Button::Command5, Button::Command6};

std::optional<Button> NearestAnswer(const WindowModel& window, Button from)
{
    // Command2 counts as 0, so buttons outside the answers still get a distance: Command1 is -1,
    // Command7 is 5.
    const int caption = static_cast<int>(IndexOf(from)) - static_cast<int>(IndexOf(Button::Command2));
    std::optional<Button> nearest;
    int distance = 0;
    for (std::size_t i = 0; i < kAnswers.size(); ++i) {
        const int d = std::abs(static_cast<int>(i) - caption);
        // Strictly less keeps the smaller answer on a tie: from 2, with 1 and 3 enabled, 1 stays.
        if (window.isEnabled(kAnswers[i]) && (!nearest || d < distance)) {
            nearest = kAnswers[i];
            distance = d;
        }
    }
    return nearest;
}

}  // namespace

std::optional<Button> FocusHandedTo(const Game& game, Button focused)
{
    if (game.window.isEnabled(focused)) {
        return std::nullopt;
    }
    if (ScreenShown(game.state) == Screen::Board2) {
        if (const auto answer = NearestAnswer(game.window, focused)) {
            return answer;
        }
    }
    return game.state.gameMode == kGame1 ? Button::Command1 : Button::Command9;
}

}  // namespace quorlendix
