/*
 * Derives the screen from the state record alone, choosing the game's side first and then the
 * screen on it.
 */
#include "app/shell/screen_shown.h"

namespace quorlendix {

Screen ScreenShown(const StateRecord& state)
{
    if (state.gameMode == kGame1) {
        // Tested before the secret, which ShowRules1 leaves in place and which would otherwise
        // give Board1.
        if (state.screenCode == kRules1Shown) {
            return Screen::Rules1;
        }
        return state.secret.empty() ? Screen::Start : Screen::Board1;
    }
    // ShowRules2 zeroes moveCount, so zero here means the rules.
    return state.moveCount == 0 ? Screen::Rules2 : Screen::Board2;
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
