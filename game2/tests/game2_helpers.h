#pragma once
// What the Game 2 tests share beyond the test-support library: presses that
// must find their button enabled, a solver started on digits the test lays,
// and every code of those digits.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/routing/routing.h"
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
        s.probeHits.put(kLayingOrder[static_cast<std::size_t>(d - 1)], copies);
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

}  // namespace quorlendix::testing
