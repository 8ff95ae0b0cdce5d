#include <array>
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "game2/solve_distinct.h"
#include "game2/tests/game2_helpers.h"

namespace quorlendix::testing {
namespace {

// W X Y Z as laid; the digits are in no order, so that only the cells count.
constexpr TextView kLaid = u"3614";
constexpr TextView kLetters = u"WXYZ";
constexpr int kFirstMove = 6;  // after five probes, the latest the solver can start

// A code in the letters of the cells, with the answers an honest player
// gives before the "4" and the guesses that lead there, the first included.
struct HonestCase {
    TextView code;
    TextView answers;
    TextView guesses;
};

// Four guesses of the table only split the codes left, and three of them
// could give way to another guess that splits those codes into the same
// groups by answer: W X Z Y for X W Y Z after "0", W Z Y X for Y X W Z after
// "01", Z X W Y for W Y Z X after "10". The buttons and every later row
// would stay right, so only the guesses shown tell the table's own from the
// other; these two codes pass all three.
constexpr std::array<HonestCase, 2> kThroughTheSplittingGuesses{{
    {u"ZWXY", u"0100", u"WXYZ XWYZ YXWZ XYZW ZWXY"},
    {u"YWXZ", u"1000", u"WXYZ WXZY WYZX XZYW YWXZ"},
}};

Text Digits(TextView letters)
{
    Text code;
    for (const char16_t letter : letters) {
        code += kLaid[kLetters.find(letter)];
    }
    return code;
}

// "WXYZ XWYZ ..." in digits, guess by guess.
std::vector<Text> GuessesInDigits(TextView guesses)
{
    std::vector<Text> inDigits;
    for (std::size_t start = 0; start < guesses.size(); start += kLetters.size() + 1) {
        inDigits.push_back(Digits(guesses.substr(start, kLetters.size())));
    }
    return inDigits;
}

TEST(SolveDistinct, HonestAnswersPassTheGuessesThatOnlySplitTheCodes)
{
    for (const HonestCase& c : kThroughTheSplittingGuesses) {
        SCOPED_TRACE(Ascii(c.code));
        ScriptedGame table;
        StartSolverOn(table, kLaid, kFirstMove);

        const HonestPlay play = PlayHonestly(table.game, Digits(c.code));

        EXPECT_TRUE(play.found);
        EXPECT_EQ(play.answers, c.answers);
        EXPECT_EQ(play.guesses, GuessesInDigits(c.guesses));
    }
}

TEST(SolveDistinct, FirstCallGuessesTheCellsAsLaidWhateverTheTrailHeld)
{
    ScriptedGame table;
    StartSolverOn(table, kLaid, kFirstMove);
    auto& s = table.game.state;
    s.answerTrail = u"0110";
    s.solverState = 13;
    ++s.moveCount;

    SolveDistinct(table.game);

    EXPECT_EQ(CurrentGuess(table.game), kLaid);
    EXPECT_EQ(s.answerTrail, u"");
    EXPECT_EQ(s.solverState, 14);
}

TEST(SolveDistinct, CallInAnotherStateChangesNothing)
{
    for (const Integer state : {Integer{12}, Integer{15}}) {
        ScriptedGame table;
        StartSolverOn(table, kLaid, kFirstMove);
        auto& s = table.game.state;
        s.solverState = state;
        s.answerTrail = u"1";
        s.pressed = u"0";
        ++s.moveCount;
        const auto buttons = EnabledButtons(table.game.window);

        SolveDistinct(table.game);

        EXPECT_EQ(CurrentGuess(table.game), kNoGuess) << state;
        EXPECT_EQ(s.answerTrail, u"1") << state;
        EXPECT_EQ(s.solverState, state);
        EXPECT_EQ(EnabledButtons(table.game.window), buttons) << state;
    }
}

}  // namespace
}  // namespace quorlendix::testing
