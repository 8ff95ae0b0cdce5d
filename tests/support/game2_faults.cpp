/*
 * Checks a Game 2 against its rules and returns the first fault found as text, or an empty string.
 * The general check starts with the move number and the guesses, then the end flag decides whether
 * the game is judged as found or as still waiting. The game is only read, never changed.
 */
#include "tests/support/game2_faults.h"

#include "app/core/end_messages.h"
#include "game2/board2.h"
#include "game2/solvers.h"
#include "tests/support/texts.h"
#include "tests/support/window_reading.h"

namespace quorlendix::testing {

namespace {

bool IsCode(const Text& guess)
{
    return guess.size() == 4 && guess.find_first_not_of(u"123456") == Text::npos;
}

std::string FaultOfWaitingGame(const Game& game)
{
    const auto& s = game.state;
    const Text enabled = EnabledAnswers(game.window);
    if (enabled.empty()) {
        return "no answer button is enabled on move " + std::to_string(s.moveCount);
    }
    // While the solver is probing, "4" may be off, so its absence is a fault only in the other
    // states.
    if (s.solverState != solver_state::kProbing && enabled.find(u'4') == Text::npos) {
        return "\"4\" is off after the probing";
    }
    // The whole string is compared, so "4" together with another answer is a fault too.
    if (s.moveCount == 10 && enabled != u"4") {
        return "move 10 leaves the answers " + Ascii(enabled);
    }
    return "";
}

}  // namespace

std::string Game2Fault(const Game& game)
{
    const auto& s = game.state;
    if (s.moveCount < 1 || s.moveCount > 10) {
        return "a Game 2 on move " + std::to_string(s.moveCount);
    }
    for (int k = 1; k <= s.moveCount; ++k) {
        if (!IsCode(s.guesses.get(k))) {
            return "move " + std::to_string(k) + " has no guess";
        }
    }
    if (Shows(game.window, kPlayerErrorMessage)) {
        return "the error message is shown";
    }
    return s.endFlag == kCodeFound ? FaultOfFoundEnd(game) : FaultOfWaitingGame(game);
}

std::string FaultOfFoundEnd(const Game& game)
{
    const auto& s = game.state;
    if (s.endFlag != kCodeFound || !ShowsIdlePattern(game.window)) {
        return "not ended as found";
    }
    // The number of move 10 is looked for 200 units further left than those of moves 1 to 9: x is
    // 850 instead of 1050.
    const DrawnItem* number = TextAt(game.window, s.moveCount < 10 ? 1050 : 850, RowY(s.moveCount));
    if (number == nullptr || number->text != DecimalText(s.moveCount) || number->colour != colours::Blue) {
        return "no move number";
    }
    if (!Shows(game.window, kSolvedMessage) || Shows(game.window, kPlayerErrorMessage)) {
        return "wrong end message";
    }
    return "";
}

}  // namespace quorlendix::testing
