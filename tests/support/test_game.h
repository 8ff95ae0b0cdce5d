#pragma once
// The one game of the tests and the benchmarks: a game as the window holds
// it, loaded as the window loads it, on a generator of the test's choice, a
// clock the test sets and fixed font metrics.

#include "app/core/game.h"
#include "app/core/random_draws.h"
#include "app/routing/routing.h"
#include "tests/support/fakes.h"

namespace quorlendix::testing {

// A copy goes on from the same point with a generator and a clock of its
// own, so that a test can try every answer at a move; an assignment sets a
// game back to the point of another.
template <typename Random>
struct TestGame {
    explicit TestGame(ClockTime start = {}) : clock(start), game(random, clock, SharedMetrics())
    {
        RouteEvent(game, kLoad);
    }

    TestGame(const TestGame& other) : random(other.random), clock(other.clock), game(random, clock, SharedMetrics())
    {
        game.state = other.game.state;
        game.window = other.game.window;
    }

    TestGame& operator=(const TestGame& other)
    {
        random = other.random;
        clock = other.clock;
        game.state = other.game.state;
        game.window = other.game.window;
        return *this;
    }

    ~TestGame() = default;

    Random random;
    FixedClock clock;
    Game game;
    StateRecord& state = game.state;
    WindowModel& window = game.window;
};

// Every draw handed over by the test.
using ScriptedGame = TestGame<ScriptedRandom>;
// On the game's own generator, as a player plays it.
using Session = TestGame<MersenneRandom>;

}  // namespace quorlendix::testing
