// The cost of every kind of event on the game logic, model update included,
// and of the exhaustive check of Game 2. No toolkit here: the window's paint
// of the model is measured by paint_bench.

#include <functional>
#include <string>

#include <benchmark/benchmark.h>

#include "app/routing/routing.h"
#include "bench/game2_check.h"
#include "bench/positions.h"
#include "tests/support/game2_player.h"
#include "tests/support/test_game.h"

namespace quorlendix::bench {

namespace {

using testing::Session;

// The copy an event runs on is set back to its position untimed, so that
// every event starts from the same state record, model and generator.
void RunEvent(benchmark::State& state, const Session& position, const std::function<void(Game&)>& event)
{
    // One session serves the whole run; each pass assigns the position to it afresh, so the event
    // never touches the position itself.
    Session game(position);
    for (auto _ : state) {
        state.PauseTiming();
        game = position;
        state.ResumeTiming();
        event(game.game);
        // Fetching the items is inside the timed part, so its cost counts with the event's, and
        // handing the pointer over keeps the compiler from dropping the read.
        benchmark::DoNotOptimize(game.game.window.items().data());
    }
}

// Completes rowsDone wrong rows, then types the first digitsTyped digits of the next: (49, 3)
// fills rows 1 to 49 and leaves row 50 one digit short. With 0 rows or 0 digits that part presses
// nothing.
Session NewGame1(int rowsDone, std::size_t digitsTyped)
{
    Session session(ClockTime{});
    OnCommand1MouseDown(session.game);  // the rules
    OnCommand1MouseDown(session.game);  // the game
    const Text secret = session.game.state.secret;
    // TypeWrongRows takes press by value; the captured reference makes its copy play this same
    // session.
    const auto press = [&session](Button button) { OnClick(session.game, button); };
    TypeWrongRows(secret, 1, rowsDone, press);
    for (const char16_t digit : WrongGuess(secret, rowsDone + 1).substr(0, digitsTyped)) {
        press(DigitButton(digit));
    }
    return session;
}

// A Game 2 honestly answered up to the guess of move, whose answer is due.
Session Game2AwaitingMove(const TenMoveGame& ten, int move)
{
    Session session(ten.start);
    testing::StartThroughButtons(session.game);
    // Stops before answering the guess of move itself: for 9, the loop ends once moveCount is 9,
    // with that guess still open. The game has to last that long, hence a start from
    // FindTenMoveGame.
    while (session.game.state.moveCount < move) {
        OnClick(session.game, DigitButton(testing::HonestAnswer(testing::CurrentGuess(session.game), ten.code)));
    }
    return session;
}

// The benchmark keeps a reference to position but its own copy of event, so position must outlive
// the run, not just this call.
void Register(const std::string& name, const Session& position, const std::function<void(Game&)>& event)
{
    benchmark::RegisterBenchmark(name.c_str(),
                                 [&position, event](benchmark::State& state) { RunEvent(state, position, event); });
}

void PressDigit(Game& game, char16_t digit)
{
    OnClick(game, DigitButton(digit));
}

// One iteration is already a complete walk, so the count is fixed at 1 rather than left to the
// library to raise. Passing on the fault count keeps each walk's result in use.
void RegisterChecks()
{
    // clang-format off
    benchmark::RegisterBenchmark("game2/check/honest_answers", [](benchmark::State& state) {
        for (auto _ : state) {
            benchmark::DoNotOptimize(CheckHonestGames().faults);
        }
    })->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("game2/check/answer_paths", [](benchmark::State& state) {
        for (auto _ : state) {
            benchmark::DoNotOptimize(CheckAnswerPaths().faults);
        }
    })->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("game2/check/whole", [](benchmark::State& state) {
        for (auto _ : state) {
            benchmark::DoNotOptimize(CheckHonestGames().faults + CheckAnswerPaths().faults);
        }
    })->Unit(benchmark::kMillisecond)->Iterations(1);
    // clang-format on
}

}  // namespace

}  // namespace quorlendix::bench

int main(int argc, char** argv)
{
    using namespace quorlendix;
    using namespace quorlendix::bench;
    // Takes the library's own flags out of argv before anything is registered or run.
    benchmark::Initialize(&argc, argv);

    const Session start(ClockTime{});
    Session rules1(ClockTime{});
    OnCommand1MouseDown(rules1.game);
    const Session lastRowTyping = NewGame1(50, 0);
    const Session fourthDigitDue = NewGame1(49, 3);
    // Row 50 follows the 49 finished ones, and index 3 is its last digit, so the timed press
    // completes the row.
    const char16_t fourthDigit = WrongGuess(fourthDigitDue.game.state.secret, 50)[3];
    const Session fullBoard = NewGame1(51, 0);
    const TenMoveGame ten = FindTenMoveGame();
    const Session move9 = Game2AwaitingMove(ten, 9);
    const Session move10 = Game2AwaitingMove(ten, 10);
    // Worked out once here, so that the benchmark times the press and not the search for the
    // answer.
    const char16_t answer9 = testing::HonestAnswer(testing::CurrentGuess(move9.game), ten.code);
    // A copy, because move10 must keep its tenth guess unanswered for the benchmark that times
    // this same press.
    Session foundOn10(move10);
    OnClick(foundOn10.game, DigitButton(u'4'));

    Register("rules/show_rules_1", start, OnCommand1MouseDown);
    Register("rules/show_rules_2", start, OnCommand9MouseDown);
    Register("rules/repaint", rules1, EraseAndRedrawScreen);
    Register("game1/digit", lastRowTyping, [](Game& game) { PressDigit(game, u'1'); });
    Register("game1/fourth_digit_scored", fourthDigitDue, [fourthDigit](Game& game) { PressDigit(game, fourthDigit); });
    Register("game1/repaint_51_rows", fullBoard, EraseAndRedrawScreen);
    Register("game2/answer_at_move_9", move9, [answer9](Game& game) { PressDigit(game, answer9); });
    Register("game2/answer_4_at_move_10", move10, [](Game& game) { PressDigit(game, u'4'); });
    Register("game2/repaint_move_10", foundOn10, EraseAndRedrawScreen);
    RegisterChecks();

    // The registered events run only now, while the positions they refer to are still alive in
    // main.
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
