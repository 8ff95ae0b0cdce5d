// The game as shipped, but gone after its first paint: the same window code,
// built by the benchmarks only, so that the game itself needs no switch.

#include <QApplication>

#include "app/core/clock.h"
#include "app/core/random_draws.h"
#include "app/window/game_window.h"
#include "bench/first_paint.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    quorlendix::MersenneRandom random;
    quorlendix::SystemClock clock;
    quorlendix::GameWindow window(random, clock);
    return quorlendix::bench::RunUntilFirstPaint(window);
}
