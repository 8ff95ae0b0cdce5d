#pragma once
// The two walks that hold Game 2 to the promise of its rules screen, without
// a test framework, so that the tests and the benchmarks walk alike: every
// code answered honestly from every minute plus second a game can start at,
// and every answer the enabled buttons allow. Both play through the event
// routing on the real generator.

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/end_messages.h"
#include "game2/board2.h"
#include "game2/tests/game2_player.h"
#include "tests/all_codes.h"

namespace quorlendix::testing {

inline constexpr int kLastSum = 59 + 59;

// The shape of a code by its digit counts, largest first: "3+1", "2+1+1"...
inline std::string ShapeOf(TextView code)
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
    std::map<int, long> gamesByMoves;  // how many games took so many moves

    void add(int gameMoves)
    {
        ++games;
        moves += gameMoves;
        worst = std::max(worst, gameMoves);
        ++gamesByMoves[gameMoves];
    }
    [[nodiscard]] double mean() const { return games == 0 ? 0.0 : static_cast<double>(moves) / static_cast<double>(games); }
};

// What a game that ended by "4" leaves on the window.
inline std::string FaultOfFoundEnd(const Game& game)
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

// One game of the honest walk, as it ended.
struct HonestGame {
    int sum;
    const Text& code;
    const Game& game;
    const HonestPlay& play;
};

// What the window shows wrong at the end of an honest game; empty when the
// code was found and shown as found.
inline std::string FaultOfHonestEnd(const HonestGame& ended)
{
    return ended.play.found ? FaultOfFoundEnd(ended.game) : "not found";
}

// The codes still in one honest game: all of them gave the same answers so
// far, so they share the game, which goes on with a copy for each answer
// they give next. It plays as PlayHonestly plays each code alone, and hands
// each code's ended game to visit, which returns false to stop the walk.
template <typename Visit>
bool WalkHonestNode(int sum, Session& session, const std::vector<const Text*>& codes, HonestPlay& play, Visit& visit)
{
    const Game& game = session.game;
    const Text guess = CurrentGuess(game);
    const auto endHere = [&](const Game& ended) {
        return std::ranges::all_of(codes, [&](const Text* code) { return visit(HonestGame{sum, *code, ended, play}); });
    };
    if (game.state.moveCount > 10 || guess == kNoGuess) {
        return endHere(game);
    }
    play.guesses.push_back(guess);
    std::map<char16_t, std::vector<const Text*>> byAnswer;
    for (const Text* code : codes) {
        byAnswer[HonestAnswer(guess, *code)].push_back(code);
    }
    bool goOn = true;
    for (auto entry = byAnswer.begin(); goOn && entry != byAnswer.end(); ++entry) {
        const auto& [answer, group] = *entry;
        if (!game.window.isEnabled(DigitButton(answer))) {
            goOn = std::ranges::all_of(group, [&](const Text* code) { return visit(HonestGame{sum, *code, game, play}); });
            continue;
        }
        // The last answer goes on in this game itself: nothing needs it after.
        std::optional<Session> copy;
        Session& next = std::next(entry) == byAnswer.end() ? session : copy.emplace(session);
        OnClick(next.game, DigitButton(answer));
        if (answer == u'4') {
            play.found = true;
            goOn = std::ranges::all_of(group, [&](const Text* code) { return visit(HonestGame{sum, *code, next.game, play}); });
            play.found = false;
        } else {
            play.answers += answer;
            goOn = WalkHonestNode(sum, next, group, play, visit);
            play.answers.pop_back();
        }
    }
    play.guesses.pop_back();
    return goOn;
}

// Plays every code honestly, from a game started through the buttons at
// every minute plus second, and hands each ended game to visit, which
// returns false to stop the walk. Codes that answer alike share their game
// until their answers part: a game follows from the sum and the answers.
template <typename Visit>
void WalkHonestGames(Visit visit)
{
    const std::vector<Text> codes = AllCodes();
    std::vector<const Text*> all;
    all.reserve(codes.size());
    for (const Text& code : codes) {
        all.push_back(&code);
    }
    for (int sum = 0; sum <= kLastSum; ++sum) {
        Session started(TimeWithSum(sum));
        StartThroughButtons(started.game);
        HonestPlay play;
        if (!WalkHonestNode(sum, started, all, play, visit)) {
            return;
        }
    }
}

struct PathSearch {
    long paths = 0;  // answer sequences, each ended by "4"
    long moves = 0;  // positions at which an answer was awaited
    std::string fault;
};

// Tries every answer the buttons allow at the move the session waits on,
// each on its own copy of the game, down to the "4" that ends it.
inline void ExploreAnswers(Session& session, Text& answers, PathSearch& search)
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
        // The last answer goes on in this game itself: nothing needs it after.
        std::optional<Session> copy;
        Session& next = i + 1 == enabled.size() ? session : copy.emplace(session);
        answers += answer;
        OnClick(next.game, DigitButton(answer));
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

// Searches every answer path of a game started through the buttons at every
// minute plus second, and hands each search with the answers it stopped at
// to visit, which returns false to stop the walk.
template <typename Visit>
void WalkAnswerPaths(Visit visit)
{
    for (int sum = 0; sum <= kLastSum; ++sum) {
        Session session(TimeWithSum(sum));
        StartThroughButtons(session.game);
        PathSearch search;
        Text answers;

        ExploreAnswers(session, answers, search);

        if (!visit(sum, search, answers)) {
            return;
        }
    }
}

}  // namespace quorlendix::testing
