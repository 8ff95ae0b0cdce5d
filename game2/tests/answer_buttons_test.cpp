#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game2/tests/game2_helpers.h"

namespace quorlendix::testing {
namespace {

// What every trail of answers that the buttons allow shows a solver to do.
struct TrailWalk {
    std::vector<Text> trails;          // every trail of answers 0..3 the buttons allowed
    std::vector<Text> fourOutOfReach;  // trails after which "4" is enabled but no code left is the guess
    std::string fault;                 // the first trail whose buttons are neither of the above
};

// Starts the solver afresh for every trail (from start), presses its answers
// and compares the enabled answer buttons with the answers that the codes
// still possible (the arrangements of laid that agree with every answer
// given) can give to the guess shown.
TrailWalk WalkEveryTrail(const std::function<void(ScriptedGame&)>& start, TextView laid)
{
    TrailWalk walk;
    const std::vector<Text> codes = Arrangements(laid);
    std::vector<Text> pending{Text{}};
    while (!pending.empty()) {
        const Text trail = pending.back();
        pending.pop_back();
        ScriptedGame table;
        start(table);
        Game& game = table.game;
        const int firstMove = game.state.moveCount;
        for (const char16_t answer : trail) {
            OnClick(game, DigitButton(answer));
        }
        const Text guess = CurrentGuess(game);
        Text possible;
        for (const Text& code : codes) {
            bool agrees = true;
            for (int k = firstMove; k < game.state.moveCount; ++k) {
                agrees = agrees && HonestAnswer(game.state.guesses.get(k), code) == game.state.answers.get(k)[0];
            }
            const char16_t answer = HonestAnswer(guess, code);
            if (agrees && possible.find(answer) == Text::npos) {
                possible += answer;
            }
        }
        std::ranges::sort(possible);
        const Text enabled = EnabledAnswers(game.window);
        if (guess == kNoGuess || possible.empty()) {
            walk.fault = "trail \"" + Ascii(trail) + "\" leaves no guess or no code";
            return walk;
        }
        if (enabled == possible + u"4" && possible.find(u'4') == Text::npos) {
            walk.fourOutOfReach.push_back(trail);
        } else if (enabled != possible) {
            walk.fault = "trail \"" + Ascii(trail) + "\": enabled " + Ascii(enabled) + ", possible " + Ascii(possible);
            return walk;
        }
        if (!trail.empty()) {
            walk.trails.push_back(trail);
        }
        for (const char16_t answer : enabled) {
            if (answer != u'4') {
                pending.push_back(trail + answer);
            }
        }
    }
    std::ranges::sort(walk.trails);
    std::ranges::sort(walk.fourOutOfReach);
    return walk;
}

// For every solver and every trail of answers the buttons allow: the answer
// buttons left enabled are exactly the answers that a code still possible
// can give to the guess shown, save where "4" stays enabled after a guess
// that only splits the codes left.
TEST(AnswerButtons, LeaveExactlyTheAnswersACodeStillPossibleCanGive)
{
    struct Case {
        const char* solver;
        TextView laid;
        std::size_t trails;  // the trails the buttons allow
        std::vector<Text> fourOutOfReach;
    };
    const std::array<Case, 4> kCases{{
        {"three and one", u"5525", 3, {}},
        {"two pairs", u"2552", 5, {}},
        {"one pair", u"3531", 11, {}},
        // The guess after "10" keeps W in place, which the answer 0 to
        // W X Z Y has ruled out: a fourth such point beside the three the
        // others show.
        {"four different", u"3614", 27, {u"0", u"01", u"1", u"10"}},
    }};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.solver);
        const TrailWalk walk = WalkEveryTrail(
            [&c](ScriptedGame& table) {
                StartSolverOn(table, c.laid, 6);
                for (int draw = 0; draw < 3; ++draw) {
                    table.random.push({PlaceValue(1), PlaceValue(2), PlaceValue(3), PlaceValue(4)});
                }
            },
            c.laid);
        EXPECT_EQ(walk.fault, "");
        EXPECT_EQ(walk.trails.size(), c.trails);
        EXPECT_EQ(walk.fourOutOfReach, c.fourOutOfReach);
    }
}

}  // namespace
}  // namespace quorlendix::testing
