#!/usr/bin/env bash
# What the end-to-end scripts share: an X server of their own, the game's
# window found on it, and the player's two ways in and out: presses of the
# buttons, and screenshots read pixel by pixel. Sourced, not run; with
# x_server=none it starts no X server, for a script that brings its own
# display or none. A script names the programs it needs in $tools; a missing
# one ends it before anything starts, skipped.
# shellcheck disable=SC2034  # sourced: the scripts read the variables it sets

source "$(dirname "${BASH_SOURCE[0]}")/../require_tools.sh"
# shellcheck disable=SC2086 # one word a program
require_tools ${tools:-}
work=$(mktemp -d)
xvfb_pid="" game_pid=""
# Ends a process and waits for it, so that nothing of a run outlives it.
stop() { if kill "$1" 2>/dev/null; then wait "$1" 2>/dev/null || true; fi; }
cleanup() {
  [ -n "$game_pid" ] && stop "$game_pid"
  [ -n "$xvfb_pid" ] && stop "$xvfb_pid"
  rm -rf "$work"
}
trap cleanup EXIT
# A failing run keeps its last screenshot under a name of its own, so that
# runs side by side do not overwrite each other's. A script of several cases
# names the one in $case_name.
fail() {
  echo "FAIL: ${case_name:+$case_name: }$*"
  if [ -f "$work/shot.png" ]; then
    local kept
    kept=$(mktemp "${TMPDIR:-/tmp}/quorlendix-e2e-failure-XXXXXX.png")
    cp "$work/shot.png" "$kept" && echo "last screenshot: $kept"
  fi
  exit 1
}
pass() { echo "ok: ${case_name:+$case_name: }$*"; }
now() { date +%s.%N; }

# ---- an X server of our own ----
# The server picks a free display itself and writes its number once it
# accepts clients (-displayfd), so runs side by side never race for one.
# It never resets (-noreset): a server resets when its last client leaves,
# and a search for the window that comes and goes while a slow game is
# still starting would otherwise make the game's own connection fail.
# $x_screen sets the screen's size and depth; x_resets=yes leaves out
# -noreset, for a case about the reset itself.
start_x_server() {
  local reset=-noreset
  [ "${x_resets:-no}" = no ] || reset=""
  # shellcheck disable=SC2086 # no option at all where the server resets
  Xvfb -displayfd 3 $reset -screen 0 "${x_screen:-1024x768x24}" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    if [ "$(wc -l <"$work/display")" -gt 0 ]; then  # the whole line is written
      DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
      export DISPLAY
      return 0
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  cat "$work/xvfb.log"
  fail "no X server could start"
}
# A runtime directory of our own, as a desktop session gives every program.
make_runtime_dir() {
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}
make_runtime_dir
[ "${x_server:-xvfb}" = none ] || start_x_server

# An X display with neither socket nor lock, in $absent: no server of any
# run has it.
absent_display() {
  local n
  for (( n = 9999; n > 9000; n-- )); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { absent=":$n"; return 0; }
  done
  fail "every display from :9001 to :9999 is taken"
}

# The accessibility bus's launcher, as a desktop session starts it, and
# whether it owns its name on the session bus.
a11y_launcher=/usr/libexec/at-spi-bus-launcher
bus_owned() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}

# The game installed into a scratch prefix, and the command line its
# launcher starts it with: $prefix and $exec_line. Named by its component,
# the install leaves the build's own manifest, which the uninstall target
# reads, to the player's install (CMakeLists.txt).
install_game() {
  local build=$1 app_id=$2
  prefix=$work/prefix
  cmake --install "$build" --component game --prefix "$prefix" >/dev/null
  exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/applications/$app_id.desktop")
}

# Where a window stands on the screen, its frame not included, and its
# size: "x y width height".
geometry_of() {
  xwininfo -id "$1" | sed -n 's/.*Absolute upper-left [XY]: *//p; s/.*\(Width\|Height\): *//p' | paste -sd ' '
}

# The game's window, once mapped, and where its client area stands.
await_window() {
  window=""
  for _ in $(seq $(( 300 * ${patience:-1} ))); do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window mapped"
    window=$(xdotool search --onlyvisible --name '^Quorlendix$' 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window titled Quorlendix"
  read -r left top _ < <(geometry_of "$window")
}

# The window as a window manager sees it: its client size, fixed by the
# size hints, and no minimise or maximise button.
check_window_hints() {
  local width height hints functions decorations
  read -r _ _ width height < <(geometry_of "$window")
  [ "$width x $height" = "460 x 486" ] || fail "client area $width x $height"
  hints=$(xprop -id "$window" WM_NORMAL_HINTS)
  { grep -q "minimum size: 460 by 486" <<<"$hints" && grep -q "maximum size: 460 by 486" <<<"$hints"; } \
    || fail "size hints do not fix the size: $hints"
  # Motif hints: flags, functions, decorations; minimise is 8 and maximise 16
  # among the functions, 32 and 64 among the decorations.
  read -r _ functions decorations _ < <(xprop -id "$window" _MOTIF_WM_HINTS | sed 's/.*= //; s/,/ /g')
  (( (functions & 0x18) == 0 && (decorations & 0x60) == 0 )) || fail "a minimise or maximise button is offered"
  pass "460 x 486 client pixels, fixed by the size hints, no minimise or maximise button"
}

# The game's end after a close request; its exit status in $status.
await_exit() {
  for _ in $(seq $(( 100 * ${patience:-1} ))); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game_pid" 2>/dev/null && fail "the game did not end after the close request"
  status=0
  wait "$game_pid" || status=$?
  game_pid=""
}

# ---- reading the screen ----
# Every wait below is for that many tenths of a second, times $patience for
# a game that runs slowly (under memcheck, say).
shot() { import -window root -crop "460x486+$left+$top" +repage "$work/shot.png"; }
# Pixels of an exact colour in a rectangle of the client area, or of another
# picture: x y w h colour [picture]. The colour turns white and all else
# black (white itself first turns nearly black, so that it cannot pass for
# the colour).
count() {
  convert "${6:-$work/shot.png}" -crop "$3x$4+$1+$2" +repage -alpha off -fill '#010101' -opaque white \
    -fill white -opaque "$5" -fill black +opaque white -format '%[fx:int(mean*w*h+0.5)]' info:
}
# Waits until a rectangle holds at least one pixel of a colour, or of any
# of several colours given as one word each (x y w h colour...), taking a
# screenshot each time; the screen is the only thing the test reads.
await() {
  local what=$1 x=$2 y=$3 w=$4 h=$5 colour
  shift 5
  for _ in $(seq $(( 60 * ${patience:-1} ))); do
    shot
    for colour in "$@"; do
      [ "$(count "$x" "$y" "$w" "$h" "$colour")" -gt 0 ] && return 0
    done
    sleep 0.1
  done
  fail "$what"
}
px() { echo $(( $1 / 15 )); }  # twips to pixels

# The page's colour once the first paint has filled it: the same in the
# middle of the page and in its far corner, and not the black of a window
# not yet painted.
colour_at() { convert "$work/shot.png" -crop "1x1+$1+$2" +repage txt:- | grep -o '#[0-9A-F]\{6\}' | head -1; }
await_first_paint() {
  for _ in $(seq $(( 100 * ${patience:-1} ))); do
    shot
    face=$(colour_at 300 300)
    [ "$face" != "#000000" ] && [ "$face" = "$(colour_at 455 480)" ] && return 0
    sleep 0.1
  done
  fail "the window was never painted"
}

# ---- the buttons, by their place on screen (client pixels) ----
declare -A centre_x=([game1]=52 [0]=116 [1]=148 [2]=180 [3]=212 [4]=244 [5]=276 [6]=308 [back]=340 [game2]=404)
# A move to where the pointer already is would wait for a motion that never
# comes, so the pointer only moves when it must.
point_at() {
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell)"
  if [ "$X" != "$1" ] || [ "$Y" != "$2" ]; then xdotool mousemove --sync "$1" "$2"; fi
}
press() { point_at $(( left + centre_x[$1] )) $(( top + 28 )); xdotool click 1; }
click_page() { point_at $(( left + 300 )) $(( top + 300 )); xdotool click 1; }

text=\#000000 purple=\#400040 red=\#FF0000 green=\#00FF00 blue=\#0000FF

# ---- whole games ----
row_y() { px $(( $1 * 540 + 400 )); }  # the row of Game 2's move m
# A Game 2 from any screen to its green message: counts 1, 1, 1, 0, 0 send
# the code to the four-different-digits solver, whose answers 0, 0, 0
# leave only "4".
play_game2_to_found_code() {
  local answers=(1 1 1 0 0 0 0 0) move
  press game2
  press game2
  await "no first probe" "$(px 1900)" "$(row_y 1)" 100 37 "$text"
  for (( move = 1; move <= ${#answers[@]}; move++ )); do
    press "${answers[move - 1]}"
    await "no guess on move $(( move + 1 ))" "$(px 1900)" "$(row_y $(( move + 1 )))" 100 37 "$text"
  done
  press 4
  await "no green message" "$(px 1900)" "$(px 6850)" 300 22 "$green"
}

