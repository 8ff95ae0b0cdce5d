#!/usr/bin/env bash
# The window on a desktop of two monitors side by side, a 3840 x 2160 one on
# the left and a 1920 x 1080 one on the right, under openbox, at the scales
# a player's desktop sets: the player drags the window by its title bar with
# real input onto the other monitor and back. After each drop its client
# area stands where it was dropped, or, where it does not fit there, moved
# the least that makes it fit that monitor; it is the design's size times
# the scale of the monitor it stands on, and every button and the page are
# painted there. A small screen with a desktop's large text starts at the
# largest scale that fits. Each case prints what it measured.
#
#   monitors_in_x.sh <game>
set -euo pipefail
game=$1
x_server=none
tools="Xvfb xdotool xwininfo xprop xrandr xrdb openbox import convert"
source "$(dirname "$0")/x_session.sh"

# The monitors, as "left top width height" in device pixels.
declare -A monitor=([left]="0 0 3840 2160" [right]="3840 0 1920 1080")
two_monitors() {
  xrandr --setmonitor left 3840/1016x2160/572+0+0 screen >/dev/null
  xrandr --setmonitor right 1920/508x1080/286+3840+0 none >/dev/null
}
# A length in pixels at a scale, rounded as the toolkit rounds the window's.
at_scale() { awk -v pixels="$1" -v scale="$2" 'BEGIN { printf "%d", pixels * scale + 0.5 }'; }
# A desktop's scale, as its settings write it into the X resources.
desktop_dpi() { [ "$1" = - ] || echo "Xft.dpi: $1" | xrdb -merge; }

start_openbox() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  helper_pid=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$helper_pid" 2>/dev/null || break
    sleep 0.1
  done
  fail "openbox did not start: $(cat "$work/openbox.log")"
}

# Where the window stands once it has come to rest: "left top width height"
# of its client area, the same twice a quarter of a second apart.
await_rest() {
  local before="" now_at
  for _ in $(seq 40); do
    now_at=$(geometry_of "$window")
    [ "$now_at" = "$before" ] && break
    before=$now_at
    sleep 0.25
  done
  read -r left top width height <<<"$now_at"
}
# The frame openbox puts around the window: "left right top bottom".
frame_extents() { xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'; }

# A drag of the title bar that would put the client area's corner at x,y:
# the button held, the pointer moved there in steps as a hand moves it, and
# let go.
drag_to() {
  local x=$1 y=$2 grab_x grab_y step
  read -r _ _ frame_top _ < <(frame_extents)
  grab_x=$(( left + 40 )) grab_y=$(( top - frame_top / 2 ))
  point_at "$grab_x" "$grab_y"
  xdotool mousedown 1
  for step in $(seq 1 16); do
    xdotool mousemove $(( grab_x + (x - left) * step / 16 )) $(( grab_y + (y - top) * step / 16 ))
    sleep 0.03
  done
  xdotool mousemove --sync $(( grab_x + x - left )) $(( grab_y + y - top ))
  sleep 0.2
  xdotool mouseup 1
  await_rest
}

# Where the client area must stand after a drop at x,y onto a monitor, at a
# size: the drop itself, or the least move that brings the whole framed
# window onto the monitor.
expected_corner() {
  local x=$1 y=$2 width=$3 height=$4 m_left m_top m_width m_height f_left f_right f_top f_bottom
  read -r m_left m_top m_width m_height <<<"${monitor[$5]}"
  read -r f_left f_right f_top f_bottom < <(frame_extents)
  x=$(( x - f_left < m_left ? m_left + f_left : x ))
  x=$(( x + width + f_right > m_left + m_width ? m_left + m_width - width - f_right : x ))
  y=$(( y - f_top < m_top ? m_top + f_top : y ))
  y=$(( y + height + f_bottom > m_top + m_height ? m_top + m_height - height - f_bottom : y ))
  echo "$x $y"
}

# Every button and the page painted at a scale: the page's colour at its
# four corners, and in each button's place something other than it (its
# edge and caption).
check_painted() {
  local scale=$1 name corner below_buttons
  import -window root -crop "${width}x${height}+$left+$top" +repage "$work/shot.png"
  face=$(colour_at 3 $(( height * 3 / 4 )))
  [ "$face" != "#000000" ] || fail "the page is not painted at $left,$top"
  below_buttons=$(at_scale 60 "$scale")
  for corner in "2 $below_buttons" "$(( width - 3 )) $below_buttons" "2 $(( height - 3 ))" \
    "$(( width - 3 )) $(( height - 3 ))"; do
    # shellcheck disable=SC2086 # x and y
    [ "$(colour_at $corner)" = "$face" ] || fail "the page's corner at $corner shows $(colour_at $corner), not $face"
  done
  local box_width box_height
  box_width=$(at_scale 12 "$scale") box_height=$(at_scale 16 "$scale")
  for name in "${!centre_x[@]}"; do
    [ "$(count "$(at_scale $(( centre_x[$name] - 6 )) "$scale")" "$(at_scale 20 "$scale")" "$box_width" "$box_height" \
      "$face")" -lt $(( box_width * box_height )) ] || fail "the button $name is not painted"
  done
}

# One drop: where it went, at which scale of the monitor, and whether it
# fitted there; printed.
drop() {
  local x=$1 y=$2 onto=$3 scale=$4 expected_x expected_y slack
  drag_to "$x" "$y"
  last_scale=$scale
  [ "$width x $height" = "$(at_scale 460 "$scale") x $(at_scale 486 "$scale")" ] \
    || fail "dropped at $x,$y on the $onto monitor at scale $scale: $width x $height pixels"
  read -r expected_x expected_y < <(expected_corner "$x" "$y" "$width" "$height" "$onto")
  # The toolkit places the window in its own pixels, of the scale's size:
  # a place may come out one of them off, and so may the frame it counts.
  slack=$(at_scale 1 "$scale")
  (( left - expected_x <= slack && expected_x - left <= slack && top - expected_y <= slack \
    && expected_y - top <= slack )) \
    || fail "dropped at $x,$y on the $onto monitor: client area at $left,$top, expected at $expected_x,$expected_y"
  check_painted "$scale"
  pass "dropped at $x,$y on the $onto monitor: $width x $height at $left,$top, every button and the page painted"
}

two_monitor_case() {
  x_screen=5760x2160x24 start_x_server
  two_monitors
  desktop_dpi "$dpi"
  start_openbox
  # shellcheck disable=SC2086 # the environment is a list of words
  env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI $environment "$game" >"$work/out" 2>&1 &
  game_pid=$!
  await_window
  await_rest
  local drops i x y onto scale
  read -ra drops <<<"$plan"
  for (( i = 0; i < ${#drops[@]}; i += 2 )); do
    IFS=, read -r x y <<<"${drops[i]}"
    IFS=, read -r onto scale <<<"${drops[i + 1]}"
    drop "$x" "$y" "$onto" "$scale"
  done
  press_scaled game1 "$last_scale"
  await_scaled_rules "$last_scale"
  [ ! -s "$work/out" ] || fail "printed $(cat "$work/out")"
  pass "Игра 1 shows its rules after the drags"
}
# A press of a button and the rules it shows, at a scale.
press_scaled() { point_at $(( left + $(at_scale "${centre_x[$1]}" "$2") )) $(( top + $(at_scale 28 "$2") )); xdotool click 1; }
await_scaled_rules() {
  for _ in $(seq 60); do
    import -window root -crop "${width}x${height}+$left+$top" +repage "$work/shot.png"
    [ "$(count "$(at_scale 20 "$1")" "$(at_scale 60 "$1")" "$(at_scale 300 "$1")" "$(at_scale 100 "$1")" "$purple")" \
      -gt 0 ] && return 0
    sleep 0.1
  done
  fail "no rules of Game 1"
}

# A small screen with a desktop's large text: the window starts, at the
# largest scale that fits, and plays.
large_text_case() {
  x_screen=$screen start_x_server
  desktop_dpi "$dpi"
  "$game" >"$work/out" 2>&1 &
  game_pid=$!
  await_window
  await_rest
  [ "$width x $height" = "$size" ] || fail "client area $width x $height, expected $size"
  [ ! -s "$work/out" ] || fail "printed $(cat "$work/out")"
  pass "started on $screen at Xft.dpi $dpi: $width x $height at $left,$top"
}

run_case() {
  work=$1 case_name=$name helper_pid=""
  mkdir -p "$work"
  make_runtime_dir
  trap '[ -n "$helper_pid" ] && stop "$helper_pid"; cleanup' EXIT
  $kind
}

# case | kind | Xft.dpi | environment | the drops, "x,y monitor,scale" each,
# or the screen and the client size the window starts at
cases=()
while IFS='|' read -r name kind dpi environment plan; do
  [ -n "$name" ] && cases+=("$name|$kind|$dpi|$environment|$plan")
done <<'EOF'
the desktop at 200 %|two_monitor_case|192||4200,60 right,2 900,408 left,2 4200,308 right,2 900,408 left,2
the desktop at 150 %|two_monitor_case|144||4200,60 right,1.5 900,408 left,1.5 4300,400 right,1.5
a scale factor of 2|two_monitor_case|-|QT_SCALE_FACTOR=2|4200,60 right,2 900,408 left,2 4200,308 right,2
screen scale factors of 2 and 2|two_monitor_case|-|QT_SCREEN_SCALE_FACTORS=2;2|4200,60 right,2 900,408 left,2
screen scale factors of 2 and 1|two_monitor_case|-|QT_SCREEN_SCALE_FACTORS=2;1|4200,108 right,1 900,408 left,2 4300,500 right,1 900,408 left,2
large text on a small screen|large_text_case|120||1024x600x24 566 x 598
large text on a roomy screen|large_text_case|120||1024x768x24 575 x 608
small text|large_text_case|48||1024x768x24 460 x 486
EOF

parallel=$(( $(nproc) < 4 ? $(nproc) : 4 ))
runs=()
for i in "${!cases[@]}"; do
  while (( $(jobs -rp | wc -l) >= parallel )); do
    sleep 0.1
  done
  IFS='|' read -r name kind dpi environment plan <<<"${cases[i]}"
  read -r screen size <<<"$plan"
  ( run_case "$work/case-$i" ) >"$work/case-$i.log" 2>&1 &
  runs+=($!)
done
failed=0
for run in "${runs[@]}"; do
  wait "$run" || failed=1
done
for i in "${!cases[@]}"; do
  cat "$work/case-$i.log"
done
(( failed == 0 )) || fail "a case above did not end as its row says"
