#include <array>
#include <set>

#include <gtest/gtest.h>

#include "game2/solve_distinct.h"
#include "game2/tests/game2_helpers.h"

namespace quorlendix::testing {
namespace {

// W X Y Z as laid; the digits are in no order, so that only the cells count.
constexpr TextView kLaid = u"3614";
constexpr TextView kLetters = u"WXYZ";
constexpr int kFirstMove = 6;  // after five probes, the latest the solver can start

constexpr std::array<HonestCase, 24> kHonestCases{{
    {u"WXYZ", u"", u"WXYZ"},
    {u"WXZY", u"2", u"WXYZ WXZY"},
    {u"ZYXW", u"00", u"WXYZ XWYZ ZYXW"},
    {u"XWZY", u"02", u"WXYZ XWYZ XWZY"},
    {u"WZXY", u"12", u"WXYZ WXZY WZXY"},
    {u"XWYZ", u"20", u"WXYZ WXZY XWYZ"},
    {u"ZXYW", u"21", u"WXYZ WXZY ZXYW"},
    {u"YZWX", u"000", u"WXYZ XWYZ ZYXW YZWX"},
    {u"ZYWX", u"002", u"WXYZ XWYZ ZYXW ZYWX"},
    {u"XYZW", u"010", u"WXYZ XWYZ YXWZ XYZW"},
    {u"YWZX", u"011", u"WXYZ XWYZ YXWZ YWZX"},
    {u"XZYW", u"100", u"WXYZ WXZY WYZX XZYW"},
    {u"XYWZ", u"101", u"WXYZ WXZY WYZX XYWZ"},
    {u"YXZW", u"120", u"WXYZ WXZY WZXY YXZW"},
    {u"ZXWY", u"121", u"WXYZ WXZY WZXY ZXWY"},
    {u"WYXZ", u"210", u"WXYZ WXZY ZXYW WYXZ"},
    {u"WZYX", u"211", u"WXYZ WXZY ZXYW WZYX"},
    {u"YZXW", u"0020", u"WXYZ XWYZ ZYXW ZYWX YZXW"},
    {u"ZWXY", u"0100", u"WXYZ XWYZ YXWZ XYZW ZWXY"},
    {u"XZWY", u"0110", u"WXYZ XWYZ YXWZ YWZX XZWY"},
    {u"YWXZ", u"1000", u"WXYZ WXZY WYZX XZYW YWXZ"},
    {u"ZWYX", u"1010", u"WXYZ WXZY WYZX XYWZ ZWYX"},
    {u"WYZX", u"1210", u"WXYZ WXZY WZXY ZXWY WYZX"},
    {u"YXWZ", u"2110", u"WXYZ WXZY ZXYW WZYX YXWZ"},
}};

Text Digits(TextView letters)
{
    return InDigits(letters, kLetters, kLaid);
}

TEST(SolveDistinct, HonestAnswersFindEveryArrangementOfTheCode)
{
    std::set<Text> codes;
    for (const HonestCase& c : kHonestCases) {
        SCOPED_TRACE(Ascii(c.code));
        codes.insert(Digits(c.code));
        ExpectHonestPlay(kLaid, kFirstMove, c, kLetters, kLaid, 10);
    }
    EXPECT_EQ(codes.size(), 24U) << "the cases cover every arrangement";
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
