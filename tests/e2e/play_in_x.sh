#!/usr/bin/env bash
# The game as a player gets it, in a real X server: installed into a scratch
# prefix, started from its desktop file's Exec line, driven only by X input
# (xdotool, and a close request as a window manager sends it) and read only
# from screenshots (ImageMagick). A Game 2 follows from the minute plus the
# second at which it starts; the test reads the clock just before and just
# after the start, and when both agree the game logic can tell which answers
# a player gives for a code of the test's choosing.
#
#   play_in_x.sh <build dir> <game2_oracle> <x11_close_window> <application id>
set -euo pipefail
build=$1 oracle=$2 closer=$3 app_id=$4

tools="Xvfb xdotool xwininfo xprop import convert"
source "$(dirname "$0")/x_session.sh"

# ---- the installed game, started as its launcher starts it ----
install_game "$build" "$app_id"
PATH="$prefix/bin:$PATH" $exec_line &
game_pid=$!
await_window
pass "the window titled Quorlendix maps"

check_window_hints

await_first_paint
page_area=$(( 460 * 441 ))
[ "$(count 0 45 460 441 "$face")" -eq "$page_area" ] || fail "the start screen is not empty"
pass "the start screen is empty, in the button face $face"

# Rules of Game 1: dark purple, from the fifth line (four lines of 22 pixels).
press game1
await "the rules of Game 1 do not show" 0 88 460 22 "$purple"
[ "$(count 0 45 460 43 "$purple")" -eq 0 ] || fail "rules text above the fifth line"
pass "the rules of Game 1 start on the fifth line, in dark purple"

# A click on the page starts a Game 1; typed digits stand at (700, 900) twips.
click_page
sleep 0.3
shot
[ "$(count 0 45 460 441 "$purple")" -eq 0 ] || fail "the click on the page did not start Game 1"
press 1; press 2
await "typed digits do not show at the first row" "$(px 700)" "$(px 900)" 40 22 "$text"
[ "$(count 0 45 "$(px 700)" 441 "$text")" -eq 0 ] || fail "ink left of the first row"
press 3; press 4
# The fourth digit's cell, 11 pixels a character; the score follows a blank.
# Red when the guess happened to be the secret.
await "the fourth digit does not show" $(( $(px 700) + 33 )) "$(px 900)" 11 22 "$text" "$red"
pass "a Game 1 starts, typed digits and the scored row stand at the first row"

# ---- whole Games 2 through the real buttons, with honest answers ----
# The game's clock, as it reads it: minute plus second.
clock_sum() { local m s; read -r m s < <(date '+%-M %-S'); echo $(( m + s )); }
# Starts a Game 2 from its rules and sets $sum to the minute plus second the
# start read: a start whose second is in doubt goes back to the rules and
# starts again.
start_game2() {
  local before
  for _ in $(seq 5); do
    press game2
    await "the rules of Game 2 do not show" 0 88 460 22 "$purple"
    before=$(clock_sum)
    press game2
    await "no first probe at (1900, 940)" "$(px 1900)" "$(row_y 1)" 100 37 "$text"
    sum=$(clock_sum)
    [ "$sum" = "$before" ] && return 0
  done
  fail "every start of Game 2 fell across a second"
}
# Plays a Game 2 from the rules against the code the player keeps on paper.
play_game2() {
  local code=$1 answers move moves number_x
  start_game2
  answers=$("$oracle" "$sum" "$code")
  (( ${#answers} <= 10 )) || fail "the oracle needs ${#answers} moves for $code"
  for (( move = 1; move < ${#answers}; move++ )); do
    press "${answers:move-1:1}"
    await "no guess on move $(( move + 1 )) after the answer ${answers:move-1:1} for $code" \
      "$(px 1900)" "$(row_y $(( move + 1 )))" 100 37 "$text"
  done
  press 4
  await "no green message at (1900, 6850) for $code" "$(px 1900)" "$(px 6850)" 300 22 "$green"
  moves=${#answers}
  number_x=$(( moves < 10 ? 1050 : 850 ))
  [ "$(count "$(px $number_x)" "$(row_y "$moves")" 50 37 "$blue")" -gt 0 ] || fail "no blue move number for $code"
  [ "$(count 0 "$(px 6850)" "$(px 1900)" 22 "$blue")" -eq 0 ] || fail "the error message shows for $code"
  pass "Game 2 found $code with the answers $answers on move $moves"
}
# One code of every shape: four equal digits, three and one, two pairs, one
# pair and two singles, four different digits.
for code in 4444 3331 5225 1326 3621; do
  play_game2 "$code"
done

# ---- closing the window ends the game ----
"$closer" "$window"
await_exit
[ "$status" -eq 0 ] || fail "the game ended with status $status"
pass "closing the window ends the game with status 0"
