// The promise of the rules screen: every code is found by the tenth move.
// Played through the event routing on the real generator, for every minute
// plus second a game can start at.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game2/tests/game2_support.h"
#include "tests/all_codes.h"

namespace quorlendix::testing {
namespace {

constexpr int kLastSum = 59 + 59;

// The shape of a code by its digit counts, largest first: "3+1", "2+1+1"...
std::string ShapeOf(TextView code)
{
    std::array<int, 7> counts{};
    for (const char16_t d : code) {
        ++counts[static_cast<std::size_t>(d - u'0')];
    }
    std::ranges::sort(counts, std::greater<>());
    std::string shape;
    for (const int n : counts) {
        if (n > 0) {
            shape += (shape.empty() ? "" : "+") + std::to_string(n);
        }
    }
    return shape;
}

struct MoveTally {
    long games = 0;
    long moves = 0;
    int worst = 0;

    void add(int gameMoves)
    {
        ++games;
        moves += gameMoves;
        worst = std::max(worst, gameMoves);
    }
    [[nodiscard]] double mean() const { return games == 0 ? 0.0 : static_cast<double>(moves) / static_cast<double>(games); }
};

std::string Report(const std::string& name, const MoveTally& tally)
{
    std::ostringstream line;
    line << std::left << std::setw(9) << name << std::right << std::setw(8) << tally.games << " games, mean "
         << std::fixed << std::setprecision(3) << tally.mean() << " moves, worst " << tally.worst;
    return line.str();
}

// What a game that ended by "4" leaves on the window.
std::string FaultOfFoundEnd(const Game& game)
{
    const auto& s = game.state;
    const DrawnItem* number = TextAt(game.window, s.moveCount < 10 ? 1050 : 850, RowY(s.moveCount));
    if (s.endFlag != kCodeFound || !ShowsIdlePattern(game.window)) {
        return "not ended as found";
    }
    if (number == nullptr || number->text != Utf16(std::to_string(s.moveCount)) || number->colour != colours::Blue) {
        return "no move number";
    }
    if (!Shows(game.window, kSolvedMessage) || Shows(game.window, kPlayerErrorMessage)) {
        return "wrong end message";
    }
    return "";
}

TEST(Promise, HonestAnswersFindEveryCodeByMoveTen)
{
    const auto started = std::chrono::steady_clock::now();
    const std::vector<Text> codes = AllCodes();
    std::map<std::string, MoveTally> byShape;
    MoveTally overall;
    for (int sum = 0; sum <= kLastSum; ++sum) {
        for (const Text& code : codes) {
            Session session(TimeWithSum(sum));
            StartThroughButtons(session.game);

            const HonestPlay play = PlayHonestly(session.game, code);

            const std::string fault = play.found ? FaultOfFoundEnd(session.game) : "not found";
            ASSERT_EQ(fault, "") << "sum " << sum << ", code " << Ascii(code) << ", answers " << Ascii(play.answers);
            const int moves = session.game.state.moveCount;
            ASSERT_LE(moves, 10) << "sum " << sum << ", code " << Ascii(code);
            overall.add(moves);
            byShape[ShapeOf(code)].add(moves);
        }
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

struct PathSearch {
    long paths = 0;  // answer sequences, each ended by "4"
    long moves = 0;  // positions at which an answer was awaited
    std::string fault;
};

// Tries every answer the buttons allow at the move the session waits on,
// each on its own copy of the game, down to the "4" that ends it.
void ExploreAnswers(const Session& session, Text& answers, PathSearch& search)
{
    const Game& game = session.game;
    const auto& s = game.state;
    const Text enabled = EnabledAnswers(game.window);
    ++search.moves;
    if (s.moveCount > 10 || CurrentGuess(game) == kNoGuess || Shows(game.window, kPlayerErrorMessage)) {
        search.fault = "no guess on move " + std::to_string(s.moveCount);
    } else if (enabled.empty()) {
        search.fault = "no answer button enabled";
    } else if (s.solverState != 0 && enabled.find(u'4') == Text::npos) {
        search.fault = "\"4\" disabled after probing";
    } else if (s.moveCount == 10 && enabled != u"4") {
        search.fault = "answers " + Ascii(enabled) + " enabled on move 10";
    }
    for (std::size_t i = 0; i < enabled.size() && search.fault.empty(); ++i) {
        const char16_t answer = enabled[i];
        Session next(session);
        answers += answer;
        OnClick(next.game, AnswerButton(answer));
        if (answer == u'4') {
            search.fault = FaultOfFoundEnd(next.game);
            ++search.paths;
        } else {
            ExploreAnswers(next, answers, search);
        }
        if (search.fault.empty()) {
            answers.pop_back();
        }
    }
}

TEST(Promise, EveryAnswerTheButtonsAllowEndsInFourByMoveTen)
{
    const auto started = std::chrono::steady_clock::now();
    long paths = 0;
    long moves = 0;
    for (int sum = 0; sum <= kLastSum; ++sum) {
        Session session(TimeWithSum(sum));
        StartThroughButtons(session.game);
        PathSearch search;
        Text answers;

        ExploreAnswers(session, answers, search);

        ASSERT_EQ(search.fault, "") << "sum " << sum << ", answers " << Ascii(answers);
        paths += search.paths;
        moves += search.moves;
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
        EXPECT_EQ(a.game.state.probe1, b.game.state.probe1);

        const HonestPlay playA = PlayHonestly(a.game, code);
        const HonestPlay playB = PlayHonestly(b.game, code);

        EXPECT_EQ(playA.guesses, playB.guesses);
        EXPECT_EQ(playA.answers, playB.answers);
        EXPECT_EQ(a.game.window.items(), b.game.window.items());
    }
}

}  // namespace
}  // namespace quorlendix::testing
