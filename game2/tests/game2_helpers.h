#pragma once
// What the Game 2 tests share beyond the test-support library: presses that
// must find their button enabled, a solver started on digits the test lays,
// and a solver's table played through.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/shell/routing.h"
#include "game2/board2.h"
#include "game2/codes.h"
#include "game2/moves.h"
#include "game2/probes.h"
#include "game2/solvers.h"
#include "game2/start_and_answers.h"
#include "tests/support/game2_player.h"
#include "tests/support/test_game.h"
#include "tests/support/texts.h"
#include "tests/support/window_reading.h"

namespace quorlendix::testing {

// The player presses an answer button, as a click on the window does; a
// press on a disabled button is a fault of the game.
inline void PressAnswer(Game& game, char16_t caption)
{
    ASSERT_TRUE(game.window.isEnabled(DigitButton(caption)))
        << "answer " << Ascii(Text(1, caption)) << " is disabled on move " << game.state.moveCount;
    OnClick(game, DigitButton(caption));
}

// A Game 2 whose probing has just ended with the digits laid out as laid,
// the solver's first guess on move firstMove. The counts and the pair digit
// are what the probing and the laying would have left for these digits;
// which digit each count belongs to does not matter to the solvers.
inline void StartSolverOn(ScriptedGame& table, TextView laid, int firstMove)
{
    table.random.push({0.5, DigitValue(1)});  // the reseed and the first probe
    StartThroughButtons(table.game);

    auto& s = table.game.state;
    s.pairDigit = u"5";
    for (int d = 1; d <= 6; ++d) {
        const auto copies = static_cast<Integer>(std::ranges::count(laid, DigitChar(d)));
        s.*kLayingOrder[static_cast<std::size_t>(d - 1)].hits = copies;
        if (copies == 2) {
            s.pairDigit = Text(1, DigitChar(d));
        }
    }
    for (int cell = 1; cell <= 4; ++cell) {
        s.cells.put(cell, Text(1, laid[static_cast<std::size_t>(cell - 1)]));
    }
    s.moveCount = static_cast<Integer>(firstMove);
    s.solverState = solver_state::kProbingEnded;
    ChooseSolver(table.game);
    DrawBoard2(table.game);  // as the answer that ended the probing does
}

// Every code made of the digits of laid, each once in the list.
inline std::vector<Text> Arrangements(TextView laid)
{
    Text digits(laid);
    std::ranges::sort(digits);
    std::vector<Text> codes;
    do {
        codes.push_back(digits);
    } while (std::ranges::next_permutation(digits).found);
    return codes;
}

// A code written in the letters of a solver's notation ("ABPP"), turned into
// digits by the letters given and the digits they stand for.
inline Text InDigits(TextView letters, TextView names, TextView digits)
{
    Text code;
    for (const char16_t letter : letters) {
        code += digits[names.find(letter)];
    }
    return code;
}

// Splits "WXYZ XWYZ" into its words.
inline std::vector<Text> Words(TextView text)
{
    std::vector<Text> words;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(u' ', start), text.size());
        words.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// A code of a solver's table, written in letters that stand for the cells,
// with the answers an honest player gives before the "4" and the guesses
// that lead there.
struct HonestCase {
    TextView code;
    TextView answers;
    TextView guesses;  // the first guess included
};

// Plays c on a solver that started on the digits laid, each letter standing
// for the digit at its place in digits, and checks the table's answers,
// guesses and the move of the last one.
inline void ExpectHonestPlay(TextView laid, int firstMove, const HonestCase& c, TextView letters, TextView digits,
                             int lastMove)
{
    ScriptedGame table;
    StartSolverOn(table, laid, firstMove);
    const HonestPlay play = PlayHonestly(table.game, InDigits(c.code, letters, digits));

    EXPECT_TRUE(play.found);
    EXPECT_EQ(play.answers, c.answers);
    std::vector<Text> expected;
    for (const Text& guess : Words(c.guesses)) {
        expected.push_back(InDigits(guess, letters, digits));
    }
    EXPECT_EQ(play.guesses, expected);
    EXPECT_LE(table.game.state.moveCount, lastMove);
}

}  // namespace quorlendix::testing
