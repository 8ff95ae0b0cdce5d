#!/usr/bin/env bash
# Another window covers the game's and goes away: the X server asks the game
# to draw the uncovered part again, and the game draws its screen from the
# state record, as it does when first shown. A lost Game 1 tells the two
# apart: the live message says "НЕ", the repainted one "не".
#
#   repaint_in_x.sh <game> <x11_cover_window>
set -euo pipefail
game=$1 cover=$2

tools="Xvfb xdotool xwininfo import convert"
source "$(dirname "$0")/x_session.sh"

# The top of the blue ink in two character cells of the loss message at
# (1700, 6850): "НЕ" or "не" (the 12th and 13th characters), and the "ом"
# of "Комбинация", which stands at the height of small letters.
message_y=$(px 6850)
ink_top() {
  convert "$work/shot.png" -crop "22x22+$(( $(px 1700) + $1 * 11 ))+$message_y" +repage -alpha off \
    -fill white +opaque "$blue" -format '%@' info: | sed 's/.*+//'
}
small_letters() { shot; [ "$(ink_top 11)" = "$(ink_top 1)" ]; }

"$game" &
game_pid=$!
await_window
await_first_paint

# Fifty-one guesses of 1111 lose every game but one whose secret is 1111,
# which the first guess wins; that one is played again.
for _ in 1 2 3; do
  press game1
  await "the rules of Game 1 do not show" 0 88 460 22 "$purple"
  press game1
  press 1
  xdotool click --repeat $(( 51 * 4 - 1 )) --delay 20 1
  await "the game did not end" "$(px 1700)" "$message_y" 300 22 "$blue" "$green"
  [ "$(count "$(px 1700)" "$message_y" 300 22 "$blue")" -gt 0 ] && break
done
[ "$(count "$(px 1700)" "$message_y" 300 22 "$blue")" -gt 0 ] || fail "no Game 1 was lost"
small_letters && fail "the live loss message does not say НЕ"
pass "a Game 1 lost: the live message says НЕ"

"$cover" "$window"
for _ in $(seq $(( 50 * ${patience:-1} ))); do
  small_letters && break
  sleep 0.1
done
small_letters || fail "the uncovered window still says НЕ"
[ "$(xwininfo -id "$window" | sed -n 's/.*Map State: *//p')" = IsViewable ] || fail "the window was unmapped"
pass "covered and uncovered, the board is drawn again: the message says не"
