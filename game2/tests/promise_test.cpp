// The promise of the rules screen: every code is found by the tenth move.
// Played through the event routing on the real generator, for every minute
// plus second a game can start at.

#include <chrono>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game2/tests/game2_helpers.h"
#include "tests/support/all_codes.h"
#include "tests/support/exhaustive_walks.h"

namespace quorlendix::testing {
namespace {

std::string Report(const std::string& name, const MoveTally& tally)
{
    std::ostringstream line;
    line << std::left << std::setw(9) << name << std::right << std::setw(8) << tally.games << " games, mean "
         << std::fixed << std::setprecision(3) << tally.mean() << " moves, worst " << tally.worst;
    return line.str();
}

// The asserts of one honest game; a failed one stops the walk.
void CheckHonestGame(const HonestGame& ended)
{
    ASSERT_EQ(FaultOfHonestEnd(ended), "")
        << "sum " << ended.sum << ", code " << Ascii(ended.code) << ", answers " << Ascii(ended.play.answers);
    ASSERT_LE(ended.game.state.moveCount, 10) << "sum " << ended.sum << ", code " << Ascii(ended.code);
}

TEST(Promise, HonestAnswersFindEveryCodeByMoveTen)
{
    const auto started = std::chrono::steady_clock::now();
    std::map<std::string, MoveTally> byShape;
    MoveTally overall;
    WalkHonestGames([&](const HonestGame& ended) {
        CheckHonestGame(ended);
        if (HasFatalFailure()) {
            return false;
        }
        const int moves = ended.game.state.moveCount;
        overall.add(moves);
        byShape[ShapeOf(ended.code)].add(moves);
        return true;
    });
    if (HasFatalFailure()) {
        return;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    // Only codes of four different digits can need all ten moves.
    for (const auto& [shape, tally] : byShape) {
        EXPECT_LE(tally.worst, shape == "1+1+1+1" ? 10 : 9) << shape;
    }
    EXPECT_EQ(overall.games, 119L * 1296L);

    std::cout << Report("all", overall) << '\n';
    for (const auto& [shape, tally] : byShape) {
        std::cout << Report(shape, tally) << '\n';
        RecordProperty("mean_moves_" + shape, std::to_string(tally.mean()));
        RecordProperty("worst_moves_" + shape, tally.worst);
    }
    RecordProperty("mean_moves_all", std::to_string(overall.mean()));
    RecordProperty("worst_moves_all", overall.worst);
    std::cout << "played in " << std::setprecision(2) << seconds << " s\n";
}

// The assert of the answer paths from one minute plus second; a failed one
// stops the walk.
void CheckSearch(int sum, const PathSearch& search, const Text& answers)
{
    ASSERT_EQ(search.fault, "") << "sum " << sum << ", answers " << Ascii(answers);
}

TEST(Promise, EveryAnswerTheButtonsAllowEndsInFourByMoveTen)
{
    const auto started = std::chrono::steady_clock::now();
    long paths = 0;
    long moves = 0;
    WalkAnswerPaths([&](int sum, const PathSearch& search, const Text& answers) {
        CheckSearch(sum, search, answers);
        if (HasFatalFailure()) {
            return false;
        }
        paths += search.paths;
        moves += search.moves;
        return true;
    });
    if (HasFatalFailure()) {
        return;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    RecordProperty("answer_sequences", std::to_string(paths));
    std::cout << paths << " answer sequences over " << moves << " moves, searched in " << std::fixed
              << std::setprecision(2) << seconds << " s\n";
}

// The same minute plus second gives the same game for the same answers,
// however the sum is made up.
TEST(Promise, SameSumGivesTheSameGame)
{
    const std::vector<Text> codes = AllCodes();
    for (int sum = 0; sum <= kLastSum; ++sum) {
        SCOPED_TRACE(sum);
        const ClockTime first = TimeWithSum(sum);
        const ClockTime other{first.second, first.minute};
        const Text& code = codes[static_cast<std::size_t>(sum * 11) % codes.size()];
        Session a(first);
        Session b(other);
        StartThroughButtons(a.game);
        StartThroughButtons(b.game);
        EXPECT_EQ(a.game.state.probes.get(1), b.game.state.probes.get(1));

        const HonestPlay playA = PlayHonestly(a.game, code);
        const HonestPlay playB = PlayHonestly(b.game, code);

        EXPECT_EQ(playA.guesses, playB.guesses);
        EXPECT_EQ(playA.answers, playB.answers);
        EXPECT_EQ(a.game.window.items(), b.game.window.items());
    }
}

}  // namespace
}  // namespace quorlendix::testing
