// The cost of the window's paint of the model, on the offscreen platform:
// the rules screens, a full Game 1 board and a Game 2 board at move ten,
// each as a repaint of the page alone and of the whole window with its ten
// buttons.

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include <QApplication>
#include <QPushButton>
#include <QRegion>
#include <QTest>
#include <benchmark/benchmark.h>

#include "app/core/random_draws.h"
#include "app/window/game_window.h"
#include "bench/positions.h"
#include "game2/board2.h"
#include "tests/support/fakes.h"
#include "tests/support/game2_player.h"

namespace quorlendix::bench {

namespace {

// A window on the real generator and a fixed clock, played by pressing its
// buttons.
class PlayedWindow {
public:
    explicit PlayedWindow(ClockTime start) : clock_(start), window_(random_, clock_)
    {
        window_.show();
        static_cast<void>(QTest::qWaitForWindowExposed(&window_));
    }

    [[nodiscard]] GameWindow& window() { return window_; }
    [[nodiscard]] const StateRecord& state() const { return window_.game().state; }

    void click(Button button) const { buttonOf(button)->click(); }
    // "Игра 1" and "Игра 2" answer their key presses rather than clicks.
    void pressGameButton(Button button) const { QTest::keyClick(buttonOf(button), Qt::Key_Space); }

private:
    [[nodiscard]] QPushButton* buttonOf(Button button) const
    {
        return window_.findChild<QPushButton*>(QStringLiteral("Command%1").arg(IndexOf(button) + 1));
    }

    MersenneRandom random_;
    testing::FixedClock clock_;
    GameWindow window_;
};

// The rules of the game of that button.
std::unique_ptr<PlayedWindow> Rules(Button gameButton)
{
    auto played = std::make_unique<PlayedWindow>(ClockTime{});
    played->pressGameButton(gameButton);
    return played;
}

std::unique_ptr<PlayedWindow> FullBoard1()
{
    auto played = Rules(Button::Command1);
    played->pressGameButton(Button::Command1);
    TypeWrongRows(played->state().secret, 1, 51, [&played](Button button) { played->click(button); });
    return played;
}

std::unique_ptr<PlayedWindow> Board2FoundOnMove10()
{
    const TenMoveGame ten = FindTenMoveGame();
    auto played = std::make_unique<PlayedWindow>(ten.start);
    played->pressGameButton(Button::Command9);  // the rules
    played->pressGameButton(Button::Command9);  // the game
    while (played->state().endFlag != kCodeFound) {
        const Text& guess = played->state().guesses.get(played->state().moveCount);
        played->click(DigitButton(testing::HonestAnswer(guess, ten.code)));
    }
    return played;
}

// The page without the buttons over it: what the window paints of the model.
QRegion PageRegion(const QWidget& window)
{
    QRegion page(window.rect());
    for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        page -= child->geometry();
    }
    return page;
}

// Painted at once into the backing store, as the toolkit paints a region
// when the window is exposed or updated, and flushed to the screen.
void Repaint(benchmark::State& state, GameWindow& window, const QRegion& region)
{
    for (auto _ : state) {
        window.repaint(region);
    }
}

void Register(const std::string& name, GameWindow& window)
{
    benchmark::RegisterBenchmark((name + "/page").c_str(),
                                 [&window](benchmark::State& state) { Repaint(state, window, PageRegion(window)); });
    benchmark::RegisterBenchmark((name + "/window").c_str(),
                                 [&window](benchmark::State& state) { Repaint(state, window, window.rect()); });
}

}  // namespace

}  // namespace quorlendix::bench

int main(int argc, char** argv)
{
    using namespace quorlendix;
    using namespace quorlendix::bench;
    // The same figures on any desktop, and none needed.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("qt", qVersion());

    const auto rules1 = Rules(Button::Command1);
    const auto rules2 = Rules(Button::Command9);
    const auto board1 = FullBoard1();
    const auto board2 = Board2FoundOnMove10();
    Register("paint/rules_1", rules1->window());
    Register("paint/rules_2", rules2->window());
    Register("paint/game1_51_rows", board1->window());
    Register("paint/game2_move_10", board2->window());

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
