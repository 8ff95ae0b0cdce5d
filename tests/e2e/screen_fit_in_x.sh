#!/usr/bin/env bash
# The whole window on a screen that is small, or that the toolkit scales:
# the window keeps its design corner where it fits, and otherwise moves the
# least that keeps every pixel of it on the screen; on a screen too small
# for it, it starts at the screen's top-left corner. Where the screen holds
# it at the toolkit's plain scale, a Game 2 is played to the green message
# near its bottom.
#
#   screen_fit_in_x.sh <game> <screen WxHxD> <scale factor> <left> <top> [game2]
set -euo pipefail
game=$1 x_screen=$2 scale=$3 expected_left=$4 expected_top=$5 play=${6:-}

for tool in Xvfb xdotool xwininfo import convert; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps installs it)"; exit 1; }
done
source "$(dirname "$0")/x_session.sh"

QT_SCALE_FACTOR=$scale "$game" &
game_pid=$!
await_window
info=$(xwininfo -id "$window")
width=$(sed -n 's/.*Width: *//p' <<<"$info")
height=$(sed -n 's/.*Height: *//p' <<<"$info")
IFS=x read -r screen_width screen_height _ <<<"$x_screen"
[ "$left,$top" = "$expected_left,$expected_top" ] \
  || fail "window of ${width} x ${height} at $left,$top on $x_screen at scale $scale, expected at $expected_left,$expected_top"
if (( width > screen_width || height > screen_height )); then
  pass "window of ${width} x ${height}, larger than the screen $x_screen, at its top-left corner"
  exit 0
fi
(( left >= 0 && top >= 0 && left + width <= screen_width && top + height <= screen_height )) \
  || fail "window of ${width} x ${height} at $left,$top leaves the screen $x_screen"
await_first_paint
# The window's last pixel is on the screen, and painted.
last=$(import -window root -crop "1x1+$(( left + width - 1 ))+$(( top + height - 1 ))" +repage txt:- \
  | grep -o '#[0-9A-F]\{6\}' | head -1)
[ "$last" = "$face" ] || fail "the window's bottom-right pixel shows $last, not the page's $face"
pass "window of ${width} x ${height} at $left,$top, all of it on the screen $x_screen at scale $scale"

if [ "$play" = game2 ]; then
  play_game2_to_found_code
  pass "Game 2's green message shows at the bottom of the page"
fi
