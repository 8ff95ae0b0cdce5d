#!/usr/bin/env bash
# The real window under valgrind's memcheck, in an X server of its own: a
# short play of both games through real X input, then a close request.
# Passes when memcheck reports no invalid read or write and no block
# definitely lost, apart from the toolkit's own that the suppression file
# names.
#
#   memcheck_window.sh <game binary> <x11_close_window> <suppressions>
set -euo pipefail
game=$1 closer=$2 suppressions=$3

tools="valgrind Xvfb xdotool xwininfo import convert"
source "$(dirname "$0")/x_session.sh"
patience=20  # memcheck runs the game some twenty times slower

valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
  --error-exitcode=99 --num-callers=30 --child-silent-after-fork=yes --suppressions="$suppressions" --log-file="$work/memcheck.log" "$game" &
game_pid=$!
await_window
await_first_paint

# Game 1: the rules, a row typed with a correction, and a second row.
press game1
await "the rules of Game 1 do not show" 0 88 460 22 "$purple"
press game1
for digit in 1 2 3 back 4 5; do press "$digit"; done
await "the first row does not show" "$(px 700)" "$(px 900)" 44 22 "$text" "$red"
if [ "$(count "$(px 700)" "$(px 900)" 44 22 "$red")" -eq 0 ]; then  # not the secret by chance
  for digit in 6 6 1 2; do press "$digit"; done
  await "the second row does not show" "$(px 700)" "$(px 1240)" 44 22 "$text" "$red"
fi
pass "Game 1 played"

play_game2_to_found_code
pass "Game 2 played to the found code"

"$closer" "$window"
await_exit
grep -E "ERROR SUMMARY|definitely lost|Invalid (read|write)" "$work/memcheck.log" || true
[ "$status" -ne 99 ] || { cat "$work/memcheck.log"; fail "memcheck found errors"; }
[ "$status" -eq 0 ] || fail "the game ended with status $status"
pass "memcheck: no invalid access, nothing definitely lost"
