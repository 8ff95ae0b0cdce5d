/*
 * Plays the solver for codes of three equal digits and one single digit through scripted draws, so
 * the order in which it tries places is fixed by each test. A test lays the cells, queues the
 * draws, then presses answers or lets an honest player answer, and compares the guesses and the
 * state left behind. Draws have to be queued before the answer that uses them, because the next
 * guess is made while that answer is taken.
 */
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "game2/solve_triple.h"
#include "game2/tests/game2_helpers.h"

namespace quorlendix::testing {
namespace {

// The move of the solver's first guess; with four places to try, the last possible guess falls on
// move 9.
constexpr int kFirstMove = 6;

// The tripled digit 5 with the single digit 2 at a place 1..4.
Text SingleAt(int place)
{
    // Places count from 1 and the string from 0, so place 3 gives 5525; a place outside 1..4 would
    // write outside the four digits.
    Text code = u"5555";
    code[static_cast<std::size_t>(place - 1)] = u'2';
    return code;
}

Text PlacesText(const std::vector<int>& places)
{
    Text text;
    for (const int p : places) {
        text += DigitChar(p);
    }
    return text;
}

TEST(SolveTriple, FindsEveryCodeFromEveryArrangementInEveryDrawOrder)
{
    int cases = 0;
    int firstGuessRight = 0;
    for (int codePlace = 1; codePlace <= 4; ++codePlace) {
        for (int laidPlace = 1; laidPlace <= 4; ++laidPlace) {
            // The three places not laid, in rising order: next_permutation has to start there to
            // pass through all six orders before it reports false.
            std::vector<int> order;
            for (int p = 1; p <= 4; ++p) {
                if (p != laidPlace) {
                    order.push_back(p);
                }
            }
            do {
                SCOPED_TRACE("code " + Ascii(SingleAt(codePlace)) + ", laid " + Ascii(SingleAt(laidPlace)) +
                             ", drawn " + Ascii(PlacesText(order)));
                ScriptedGame table;
                StartSolverOn(table, SingleAt(laidPlace), kFirstMove);
                for (const int p : order) {
                    // A tried place comes up first each time and is drawn again.
                    table.random.push({PlaceValue(laidPlace), PlaceValue(p)});
                }

                const HonestPlay play = PlayHonestly(table.game, SingleAt(codePlace));

                std::vector<int> tried{laidPlace};
                tried.insert(tried.end(), order.begin(), order.end());
                // Cuts the list just after the code's place, which is always found because all
                // four places are in it. Laid 1, drawn 2 3 4 and code place 3 leave 1 2 3, so the
                // guesses are 2555, 5255, 5525.
                tried.resize(static_cast<std::size_t>(std::ranges::find(tried, codePlace) - tried.begin() + 1));
                std::vector<Text> expected;
                expected.reserve(tried.size());
                for (const int p : tried) {
                    expected.push_back(SingleAt(p));
                }
                EXPECT_TRUE(play.found);
                EXPECT_EQ(play.guesses, expected);
                // A single digit in the wrong place spoils two cells and leaves two right, so each
                // guess before the last is answered 2.
                EXPECT_EQ(play.answers, Text(expected.size() - 1, u'2'));
                EXPECT_LE(table.game.state.moveCount, 9);
                // The recorded places are compared only when at least one 2 was answered.
                if (expected.size() > 1) {
                    EXPECT_EQ(table.game.state.placesTried, PlacesText(tried));
                }
                ++cases;
                firstGuessRight += expected.size() == 1 ? 1 : 0;
            } while (std::ranges::next_permutation(order).found);
        }
    }
    // Four code places by four laid places by six orders; the laid guess is right at once in 4
    // times 6 of them.
    EXPECT_EQ(cases, 96);
    EXPECT_EQ(firstGuessRight, 24);
}

TEST(SolveTriple, OnlyTwoAndFourAreLeftUntilThePlacesRunOut)
{
    ScriptedGame table;
    StartSolverOn(table, SingleAt(1), kFirstMove);
    table.random.push({PlaceValue(2), PlaceValue(3), PlaceValue(4)});
    auto& window = table.game.window;
    EXPECT_EQ(EnabledAnswers(window), u"24");
    for (const int tries : {1, 2}) {
        PressAnswer(table.game, u'2');
        EXPECT_EQ(table.game.state.positionTries, tries);
        EXPECT_EQ(EnabledAnswers(window), u"24");
    }
    // The third 2 rules out places 1, 2 and 3, so the guess at place 4 must be right and 2 is no
    // longer offered.
    PressAnswer(table.game, u'2');

    EXPECT_EQ(CurrentGuess(table.game), SingleAt(4));
    EXPECT_EQ(table.game.state.positionTries, 3);
    EXPECT_EQ(EnabledButtons(window), "1000010010");
    EXPECT_EQ(table.game.state.moveCount, 9);
}

TEST(SolveTriple, ReadsTheDigitsFromEveryArrangement)
{
    for (int laidPlace = 1; laidPlace <= 4; ++laidPlace) {
        SCOPED_TRACE(laidPlace);
        ScriptedGame table;
        StartSolverOn(table, SingleAt(laidPlace), kFirstMove);
        // The draw has to be an untried place, or the solver would need another one: 2 when 1 is
        // laid, otherwise 1.
        table.random.push({PlaceValue(laidPlace == 1 ? 2 : 1)});
        PressAnswer(table.game, u'2');
        const auto& s = table.game.state;
        EXPECT_EQ(s.tripledDigit, u"5");
        EXPECT_EQ(s.singleDigit, u"2");
        // Only the first entry is compared, as the place just drawn follows it.
        EXPECT_EQ(s.placesTried.substr(0, 1), Text(1, DigitChar(laidPlace)));
        EXPECT_EQ(s.solverState, 4);
    }
}

// A generator that keeps giving tried places would have the solver guess one
// of them again, which neither 2 nor 4 could answer. After 100 such draws
// the lowest untried place is taken.
TEST(SolveTriple, TakesTheLowestUntriedPlaceWhenEveryDrawHitsATriedOne)
{
    ScriptedGame table;
    StartSolverOn(table, SingleAt(3), kFirstMove);
    auto& random = table.random;
    struct Step {
        std::vector<int> tried;  // drawn over and over, 100 times in all
        int place;               // then guessed
    };
    const std::vector<Step> steps{{{3}, 1}, {{3, 1}, 2}, {{1, 2, 3}, 4}};
    for (const Step& step : steps) {
        for (int draw = 0; draw < 100; ++draw) {
            random.push({PlaceValue(step.tried[static_cast<std::size_t>(draw) % step.tried.size()])});
        }
        PressAnswer(table.game, u'2');
        // An empty queue shows that the solver did not give up before the hundredth draw.
        EXPECT_EQ(random.remaining(), 0U);
        EXPECT_EQ(CurrentGuess(table.game), SingleAt(step.place));
    }
    EXPECT_EQ(table.game.state.placesTried, u"3124");
    EXPECT_EQ(EnabledAnswers(table.game.window), u"4");
}

TEST(SolveTriple, UntriedPlaceOnTheLastOfTheHundredDrawsIsTaken)
{
    ScriptedGame table;
    StartSolverOn(table, SingleAt(3), kFirstMove);
    for (int draw = 0; draw < 99; ++draw) {
        table.random.push({PlaceValue(3)});
    }
    // Place 4 tells the draw from the fallback, which would take place 1, the lowest untried.
    table.random.push({PlaceValue(4)});

    PressAnswer(table.game, u'2');

    EXPECT_EQ(CurrentGuess(table.game), SingleAt(4));
}

}  // namespace
}  // namespace quorlendix::testing
