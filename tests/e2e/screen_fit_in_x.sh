#!/usr/bin/env bash
# The whole window on a screen that is small, or that the toolkit scales,
# alone or framed by a window manager: the window keeps its design corner
# where it fits, and otherwise moves the least that keeps every pixel of it,
# frame included, on the screen; on a screen too small for it, it starts at
# the screen's top-left corner. Where the screen holds it at the toolkit's
# plain scale, a Game 2 is played to the green message near its bottom.
#
#   screen_fit_in_x.sh <game> <x11_frame_windows> <screen WxHxD> <scale factor>
#                      <client left> <client top> plain|framed [game2]
set -euo pipefail
game=$1 frames=$2 x_screen=$3 scale=$4 expected_left=$5 expected_top=$6 manager=$7 play=${8:-}

tools="Xvfb xdotool xwininfo import convert"
source "$(dirname "$0")/x_session.sh"

if [ "$manager" = framed ]; then
  "$frames" >"$work/frames.log" &
  frames_pid=$!
  trap 'stop "$frames_pid"; cleanup' EXIT
  for _ in $(seq 100); do
    grep -qx ready "$work/frames.log" && break
    kill -0 "$frames_pid" 2>/dev/null || fail "the window manager did not start"
    sleep 0.1
  done
  grep -qx ready "$work/frames.log" || fail "the window manager did not start"
fi

QT_SCALE_FACTOR=$scale "$game" &
game_pid=$!
await_window
read -r _ _ client_width client_height < <(geometry_of "$window")
# The whole window, its frame where a window manager framed it, once the
# client area stands where it should: a framed window may move once its
# frame is known.
whole=$window
if [ "$manager" = framed ]; then
  whole=$(xwininfo -children -id "$window" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
fi
for _ in $(seq 30); do
  read -r x y width height < <(geometry_of "$whole")
  read -r left top _ < <(geometry_of "$window")
  [ "$left,$top" = "$expected_left,$expected_top" ] && break
  sleep 0.1
done
IFS=x read -r screen_width screen_height _ <<<"$x_screen"
[ "$left,$top" = "$expected_left,$expected_top" ] \
  || fail "$manager window of ${width} x ${height} at $x,$y (client area at $left,$top) on $x_screen at scale $scale, client area expected at $expected_left,$expected_top"
if (( width > screen_width || height > screen_height )); then
  (( x == 0 && y == 0 )) || fail "$manager window of ${width} x ${height}, larger than the screen $x_screen, at $x,$y"
  pass "$manager window of ${width} x ${height}, larger than the screen $x_screen, at its top-left corner"
  exit 0
fi
(( x >= 0 && y >= 0 && x + width <= screen_width && y + height <= screen_height )) \
  || fail "$manager window of ${width} x ${height} at $x,$y leaves the screen $x_screen"
await_first_paint
# The client area's last pixel is on the screen, and painted.
last=$(import -window root -crop "1x1+$(( left + client_width - 1 ))+$(( top + client_height - 1 ))" +repage txt:- \
  | grep -o '#[0-9A-F]\{6\}' | head -1)
[ "$last" = "$face" ] || fail "the window's bottom-right pixel shows $last, not the page's $face"
pass "$manager window of ${width} x ${height} at $x,$y, all of it on the screen $x_screen at scale $scale"

if [ "$play" = game2 ]; then
  play_game2_to_found_code
  pass "Game 2's green message shows at the bottom of the page"
fi
