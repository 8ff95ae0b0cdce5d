/*
 * Runs the game with a callback that leaves its window unchanged.
 */
#include "app/game_run.h"

int main(int argc, char* argv[])
{
    return quorlendix::RunTheGame(argc, argv, [](QWidget& /*window*/) {});
}
