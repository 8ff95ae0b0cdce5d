// The game as shipped, but gone after its first paint: the game's own run,
// built by the benchmarks only, so that the game itself needs no switch.

#include "app/game_run.h"
#include "bench/first_paint.h"

int main(int argc, char* argv[])
{
    return quorlendix::RunTheGame(argc, argv, quorlendix::bench::EndAtFirstPaint);
}
