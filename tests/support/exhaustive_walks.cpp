#include "tests/support/exhaustive_walks.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "app/routing/routing.h"
#include "game2/codes.h"
#include "tests/support/all_codes.h"
#include "tests/support/game2_faults.h"
#include "tests/support/test_game.h"
#include "tests/support/window_reading.h"

namespace quorlendix::testing {

namespace {

using HonestVisit = std::function<bool(const HonestGame&)>;

// The codes still in one honest game: all of them gave the same answers so
// far, so they share the game, which goes on with a copy for each answer
// they give next. It plays as PlayHonestly plays each code alone.
bool WalkHonestNode(int sum, Session& session, const std::vector<const Text*>& codes, HonestPlay& play,
                    const HonestVisit& visit)
{
    const Game& game = session.game;
    const Text guess = CurrentGuess(game);
    const auto endAll = [&](const std::vector<const Text*>& ended, const Game& at) {
        return std::ranges::all_of(ended, [&](const Text* code) { return visit(HonestGame{sum, *code, at, play}); });
    };
    if (game.state.moveCount > 10 || guess == kNoGuess) {
        return endAll(codes, game);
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
            goOn = endAll(group, game);
            continue;
        }
        // The last answer goes on in this game itself: nothing needs it after.
        std::optional<Session> copy;
        Session& next = std::next(entry) == byAnswer.end() ? session : copy.emplace(session);
        RouteEvent(next.game, ClickOn(DigitButton(answer)));
        if (answer == u'4') {
            play.found = true;
            goOn = endAll(group, next.game);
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

// Tries every answer the buttons allow at the move the session waits on,
// each on its own copy of the game, down to the "4" that ends it.
void ExploreAnswers(Session& session, Text& answers, PathSearch& search)
{
    const Game& game = session.game;
    ++search.moves;
    search.fault = Game2Fault(game);
    const Text enabled = EnabledAnswers(game.window);
    for (std::size_t i = 0; i < enabled.size() && search.fault.empty(); ++i) {
        const char16_t answer = enabled[i];
        // The last answer goes on in this game itself: nothing needs it after.
        std::optional<Session> copy;
        Session& next = i + 1 == enabled.size() ? session : copy.emplace(session);
        answers += answer;
        RouteEvent(next.game, ClickOn(DigitButton(answer)));
        if (answer == u'4') {
            // The position before the "4" was checked whole; the "4" only ends.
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

}  // namespace

void MoveTally::add(int gameMoves)
{
    ++games;
    moves += gameMoves;
    worst = std::max(worst, gameMoves);
    ++gamesByMoves[gameMoves];
}

double MoveTally::mean() const
{
    return games == 0 ? 0.0 : static_cast<double>(moves) / static_cast<double>(games);
}

std::string FaultOfHonestEnd(const HonestGame& ended)
{
    // Every position on the way was checked whole by the answer paths, which
    // take every answer the buttons allow, the honest ones among them.
    return ended.play.found ? FaultOfFoundEnd(ended.game) : "not found";
}

void WalkHonestGames(const std::function<bool(const HonestGame&)>& visit)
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

void WalkAnswerPaths(const std::function<bool(int sum, const PathSearch&, const Text& answers)>& visit)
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
