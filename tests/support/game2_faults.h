#pragma once
// What the rules of Game 2 promise of a game in play, checked the same way
// by the monkey and by the exhaustive walks.

#include <string>

#include "app/core/game.h"

namespace quorlendix::testing {

// What is wrong with a Game 2 in play between two events; empty when
// nothing. Every move so far shows a guess and no error message is shown; a
// game that waits for an answer leaves an answer button enabled, "4" among
// them once the probing is over and only "4" on move 10; a game ended by "4"
// shows the end of a found code.
std::string Game2Fault(const Game& game);

// What a game that ended by "4" shows wrong: the idle buttons, the number of
// the move beside its row in blue, the message of a found code; empty when
// all is there.
std::string FaultOfFoundEnd(const Game& game);

}  // namespace quorlendix::testing
