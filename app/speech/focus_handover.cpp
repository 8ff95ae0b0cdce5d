/*
 * Picks where the focus goes once its button is disabled, measuring distance along kAnswerButtons
 * on the Game 2 board and falling back to the game button of the current mode.
 */
#include "app/speech/focus_handover.h"

#include <cstdlib>

#include "app/core/buttons.h"
#include "app/routing/screen_shown.h"

namespace quorlendix {

namespace {

std::optional<Button> NearestAnswer(const WindowModel& window, Button from)
{
    const int caption = static_cast<int>(IndexOf(from)) - static_cast<int>(IndexOf(kAnswerButtons[0]));
    std::optional<Button> nearest;
    int distance = 0;
    for (std::size_t i = 0; i < kAnswerButtons.size(); ++i) {
        const int d = std::abs(static_cast<int>(i) - caption);
        // The first enabled answer is taken at any distance, later ones only if strictly nearer;
        // with none enabled the result stays empty and the caller falls back.
        if (window.isEnabled(kAnswerButtons[i]) && (!nearest || d < distance)) {
            nearest = kAnswerButtons[i];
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
