/*
 * Derives the screen from the state record alone: the game mode is looked at first, then the
 * screen code, the secret or the move count.
 */
#include "tests/support/screens.h"

namespace quorlendix::testing {

Screen ScreenOf(const StateRecord& s)
{
    if (s.gameMode == kGame1) {
        // Tested before the secret, so the rules screen is reported even while a secret is set.
        if (s.screenCode == u"E") {
            return Screen::Rules1;
        }
        return s.secret.empty() ? Screen::Start : Screen::Board1;
    }
    if (s.gameMode == kGame2InPlay) {
        return s.moveCount >= 1 ? Screen::Board2 : Screen::Other;
    }
    return s.moveCount == 0 ? Screen::Rules2 : Screen::Other;
}

const char* NameOf(Screen screen)
{
    switch (screen) {
    case Screen::Start: return "Start";
    case Screen::Rules1: return "Rules1";
    case Screen::Board1: return "Board1";
    case Screen::Rules2: return "Rules2";
    case Screen::Board2: return "Board2";
    case Screen::Other: break;
    }
    return "Other";
}

}  // namespace quorlendix::testing
