/*
 * Works out from the game's state which screen is up, and for a board also whether its game still
 * runs. The state gives a running and an ended game the same board, so GameInPlay looks at the
 * window's answer buttons as well.
 */
#include "app/routing/screen_shown.h"

#include <algorithm>

#include "app/core/buttons.h"

namespace quorlendix {

Screen ScreenShown(const StateRecord& state)
{
    if (state.gameMode == kGame1) {
        if (state.screenCode == kRules1Shown) {
            return Screen::Rules1;
        }
        // Only a Game 1 writes its secret, so it stays empty until the first one.
        return state.secret.empty() ? Screen::Start : Screen::Board1;
    }
    // A Game 2 counts as being on its rules for as long as moveCount is 0.
    return state.moveCount == 0 ? Screen::Rules2 : Screen::Board2;
}

bool GameInPlay(const Game& game)
{
    const Screen screen = ScreenShown(game.state);
    return (screen == Screen::Board1 || screen == Screen::Board2) &&
           std::any_of(kAnswerButtons.begin(), kAnswerButtons.end(),
                       [&game](Button button) { return game.window.isEnabled(button); });
}

const char* NameOf(Screen screen)
{
    switch (screen) {
    case Screen::Start: return "Start";
    case Screen::Rules1: return "Rules1";
    case Screen::Board1: return "Board1";
    case Screen::Rules2: return "Rules2";
    case Screen::Board2: break;
    }
    return "Board2";
}

}  // namespace quorlendix
