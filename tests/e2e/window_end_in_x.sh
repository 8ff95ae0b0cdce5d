#!/usr/bin/env bash
# Another X client destroys the game's window outright, as `xdotool
# windowclose` does, with no close request first: the game ends, with
# status 0, as after a close.
#
#   window_end_in_x.sh <game>
set -euo pipefail
game=$1

tools="Xvfb xdotool xwininfo import convert"
source "$(dirname "$0")/x_session.sh"

"$game" 2>"$work/game.log" &
game_pid=$!
await_window
await_first_paint
xdotool windowclose "$window"
await_exit
[ "$status" -eq 0 ] || fail "the game ended with status $status: $(cat "$work/game.log")"
pass "the window destroyed by another client ends the game with status 0"
