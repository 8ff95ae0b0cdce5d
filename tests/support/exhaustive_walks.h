#pragma once
// The two walks that hold Game 2 to the promise of its rules screen, which
// the tests and the benchmarks walk alike: every code answered honestly from
// every minute plus second a game can start at, and every answer the enabled
// buttons allow. Both play through the event routing on the real generator.

#include <functional>
#include <map>
#include <string>

#include "app/core/game.h"
#include "tests/support/game2_player.h"

namespace quorlendix::testing {

inline constexpr int kLastSum = 59 + 59;

struct MoveTally {
    long games = 0;
    long moves = 0;
    int worst = 0;
    std::map<int, long> gamesByMoves;  // how many games took so many moves

    void add(int gameMoves);
    [[nodiscard]] double mean() const;
};

// One game of the honest walk, as it ended.
struct HonestGame {
    int sum;
    const Text& code;
    const Game& game;
    const HonestPlay& play;
};

// What the window shows wrong at the end of an honest game; empty when the
// code was found and shown as found.
std::string FaultOfHonestEnd(const HonestGame& ended);

// Plays every code honestly, from a game started through the buttons at
// every minute plus second, and hands each ended game to visit, which
// returns false to stop the walk. Codes that answer alike share their game
// until their answers part: a game follows from the sum and the answers.
void WalkHonestGames(const std::function<bool(const HonestGame&)>& visit);

struct PathSearch {
    long paths = 0;  // answer sequences, each ended by "4"
    long moves = 0;  // positions at which an answer was awaited
    std::string fault;
};

// Searches every answer path of a game started through the buttons at every
// minute plus second, and hands each search with the answers it stopped at
// to visit, which returns false to stop the walk.
void WalkAnswerPaths(const std::function<bool(int sum, const PathSearch&, const Text& answers)>& visit);

}  // namespace quorlendix::testing
