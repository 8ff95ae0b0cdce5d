// The game as shipped, but gone after its first paint: the same start-up
// and window code, built by the benchmarks only, so that the game itself
// needs no switch.

#include <optional>

#include <QApplication>

#include "app/core/clock.h"
#include "app/core/random_draws.h"
#include "app/start_up.h"
#include "app/startup/toolkit/toolkit_messages.h"
#include "app/window/game_window.h"
#include "bench/first_paint.h"

int main(int argc, char* argv[])
{
    quorlendix::StartUp startUp;
    if (!startUp.beforeToolkit().empty()) {
        return 1;
    }
    quorlendix::ToolkitMessages toolkitMessages;
    std::optional<QApplication> app(std::in_place, argc, argv);
    if (startUp.rescaledForTheScreen()) {
        app.emplace(argc, argv);
    }
    toolkitMessages.started();
    if (!startUp.onceStarted().empty()) {
        return 1;
    }
    quorlendix::MersenneRandom random;
    quorlendix::SystemClock clock;
    quorlendix::GameWindow window(random, clock);
    quorlendix::StartUp::refuseWithoutFontsOnceShown();  // its timer fires once the window is shown
    return quorlendix::bench::RunUntilFirstPaint(window);
}
