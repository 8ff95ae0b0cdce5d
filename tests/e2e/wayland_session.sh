#!/usr/bin/env bash
# The game in a Wayland session: a compositor that draws no frames of its
# own for Wayland clients (weston, headless, with XWayland), the installed
# game started from its launcher's Exec line with the session's variables,
# and the compositor's own screenshots. Where the session offers an X
# server the game is an X11 client, framed by the compositor as its hints
# ask; without one it runs on Wayland itself.
#
#   wayland_session.sh <build dir> <x11_close_window> <application id>
set -euo pipefail
build=$1 closer=$2 app_id=$3

tools="weston weston-screenshooter Xwayland xdotool xwininfo xprop import convert"
x_server=none
source "$(dirname "$0")/x_session.sh"

# ---- the compositor ----
# One plain colour behind the windows, and no panel, so that whatever else
# the screenshot shows is the game's window and its frame.
background=\#204060
cat >"$work/weston.ini" <<EOF
[shell]
background-color=0xff${background#\#}
panel-position=none
EOF
socket=$(basename "$(mktemp -u "$XDG_RUNTIME_DIR/wayland-XXXXXX")")
# --debug offers the screenshot protocol to clients.
weston --backend=headless-backend.so --use-pixman --debug --xwayland --width=1024 --height=768 \
  --socket="$socket" --config="$work/weston.ini" --log="$work/weston.log" >/dev/null 2>&1 &
weston_pid=$!
trap '[ -z "$game_pid" ] || stop "$game_pid"; game_pid=""; stop "$weston_pid"; cleanup' EXIT
x_display=""
for _ in $(seq 100); do
  # weston may not have written its log yet
  x_display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" 2>/dev/null || true)
  [ -S "$XDG_RUNTIME_DIR/$socket" ] && [ -n "$x_display" ] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
{ [ -S "$XDG_RUNTIME_DIR/$socket" ] && [ -n "$x_display" ]; } || { cat "$work/weston.log"; fail "weston did not start"; }
export WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland
unset QT_QPA_PLATFORM

# The compositor's picture of its whole output, as $work/shot.png.
screenshot() {
  local taken
  rm -rf "$work/shots" && mkdir "$work/shots"
  (cd "$work/shots" && weston-screenshooter >/dev/null 2>&1) || fail "weston-screenshooter failed"
  taken=$(ls "$work/shots"/*.png)
  mv "$taken" "$work/shot.png"
}
# Takes screenshots until a check of the screenshot holds: what it means
# when it never does, then the check.
await_screenshot() {
  local what=$1
  shift
  for _ in $(seq $(( 100 * ${patience:-1} ))); do
    screenshot
    "$@" && return 0
    sleep 0.1
  done
  fail "$what"
}
# The empty start page, all 460 x 441 pixels of it in the button face.
page_shown() { [ "$(count 0 0 1024 768 "$face")" -ge $(( 460 * 441 )) ]; }
# Nothing but the compositor's background.
screen_empty() { [ "$(count 0 0 1024 768 "$background")" -eq $(( 1024 * 768 )) ]; }
# How many pixels of the client area, as the compositor shows it, differ
# from the picture the X11 client drew. The client area is the bottom of
# the button-face area, centred in it: a frame in the face colour (the
# toolkit's own on Wayland) adds equal borders at the sides and the bottom.
differences_from_x11_client() {
  local width height x y margin
  IFS='x+' read -r width height x y < <(convert "$work/shot.png" -alpha off -fill white -opaque "$face" \
    -fill black +opaque white -morphology Open Square:2 -format '%@' info:)
  margin=$(( (width - 460) / 2 ))
  convert "$work/shot.png" -crop "460x486+$(( x + margin ))+$(( y + height - margin - 486 ))" +repage "$work/client.png"
  compare -metric AE "$work/x11_client.png" "$work/client.png" null: 2>&1 || true
}

install_game "$build" "$app_id"
await_screenshot "the compositor shows more than its background before the game starts" screen_empty

# ---- XWayland offered: an X11 client, framed as its hints ask ----
DISPLAY=$x_display PATH="$prefix/bin:$PATH" $exec_line &
game_pid=$!
export DISPLAY=$x_display
await_window
pass "in a Wayland session with XWayland the window maps as an X11 client"
check_window_hints
face=$(import -window "$window" -crop 1x1+300+300 +repage txt:- | grep -o '#[0-9A-F]\{6\}' | head -1)
await_screenshot "the compositor never showed the X11 window's page" page_shown
import -window "$window" "$work/x11_client.png"
# Black captions on the two game buttons.
[ "$(count 0 14 460 30 "$text" "$work/x11_client.png")" -gt 0 ] || fail "the X11 window shows no captions"
[ "$(differences_from_x11_client)" = 0 ] || fail "the compositor shows the X11 window otherwise than it drew itself"
pass "the compositor shows the X11 window painted, buttons and empty page in the face $face"
"$closer" "$window"
await_exit
[ "$status" -eq 0 ] || fail "the X11 game ended with status $status"
await_screenshot "the X11 window stays on the screen after the game ended" screen_empty

# ---- the player's QT_QPA_PLATFORM wins over XWayland ----
QT_QPA_PLATFORM=wayland PATH="$prefix/bin:$PATH" $exec_line &
game_pid=$!
await_screenshot "the compositor never showed the page of the game the player put on Wayland" page_shown
[ -z "$(xdotool search --name '^Quorlendix$' 2>/dev/null)" ] || fail "QT_QPA_PLATFORM=wayland made an X11 window"
[ "$(differences_from_x11_client)" = 0 ] || fail "the Wayland window does not show the buttons and page the X11 one did"
pass "QT_QPA_PLATFORM=wayland puts the game on Wayland though XWayland is there"
stop "$game_pid"
game_pid=""
await_screenshot "the Wayland window stays on the screen after the game ended" screen_empty
unset DISPLAY

# ---- no X server: Wayland itself ----
PATH="$prefix/bin:$PATH" $exec_line &
game_pid=$!
await_screenshot "the compositor never showed the Wayland window's page" page_shown
# The toolkit's own frame is there, in the face colour; the client area is
# the X11 one, pixel for pixel.
[ "$(differences_from_x11_client)" = 0 ] || fail "the Wayland window does not show the buttons and page the X11 one did"
pass "without DISPLAY the game runs on Wayland and paints its buttons and page"
stop "$game_pid"
game_pid=""
await_screenshot "the Wayland window stays on the screen after the game ended" screen_empty

# ---- a refusal on Wayland itself: its line, and a message window that waits for the player ----
refusal="quorlendix: QT_SCALE_FACTOR=1000 gives the window a scale of 1000; it can be drawn at scales from 1 to 8 only"
QT_SCALE_FACTOR=1000 PATH="$prefix/bin:$PATH" $exec_line 2>"$work/refusal.err" &
game_pid=$!
something_shown() { ! screen_empty; }
await_screenshot "a refusal on Wayland showed no message window" something_shown
! page_shown || fail "the refused game showed its page"
[ "$(cat "$work/refusal.err")" = "$refusal" ] || fail "the refusal on Wayland said: $(cat "$work/refusal.err")"
kill -0 "$game_pid" 2>/dev/null || fail "the refused game ended before the player closed its message"
pass "a refusal on Wayland itself shows its message window ($(( 1024 * 768 - $(count 0 0 1024 768 "$background") )) pixels off the background) and says: $refusal"
