#!/usr/bin/env bash
# The desktops the game cannot play in, the outside parties that never
# answer, and the screen that changes under the window: each case of the
# table below in an X server of its own, the game started as a player starts
# it and driven by real X input.
#
# - refused: status 1, no core, nothing on standard output and exactly the
#   row's line on standard error;
# - refused_in_a_message: the same, once the message window that shows the
#   line, captioned Quorlendix and no larger than the screen, is closed by a
#   press of Return; with a screen reader on, its line is read off the
#   accessibility bus first;
# - three_at_once: three games started together all show within 1.5 s;
# - plays_in_the_last_slot: the game alive after 2 s with one X client slot
#   free, then, the slots given back, it plays;
# - plays: the window shows with at most the row's line on standard error,
#   and a press of "Игра 1" shows its rules;
# - plays_on_started_bus: plays, and is a client of the session bus that
#   dbus-launch started for the X display, where a screen reader finds it;
# - follows: once the window shows, the row's change of the screen moves
#   its client area to the row's corner, and a press of "Игра 2" there shows
#   its rules.
# A case that waits for the deadline ends no sooner than 5 s and well before
# 20 s; every other case ends before the deadline could have passed. Each
# prints what it measured.
#
#   desktop_faults.sh <game> <x11_frame_windows> <silent_listener.py> <x_clients_held.py> <read_message.py>
set -euo pipefail
game=$1 frames=$2 listener=$3 clients_held=$4 read_message=$5
x_server=none
tools="Xvfb xdotool xwininfo xprop xrandr import convert python3 dbus-daemon dbus-send dbus-launch dbus-uuidgen pgrep mkfifo ldd"
source "$(dirname "$0")/x_session.sh"
[ -x "$a11y_launcher" ] || fail "missing $a11y_launcher (scripts/install-deps installs at-spi2-core)"
ulimit -c 0
deadline=5 ends_by=20

since() { awk -v from="$1" -v to="$(now)" 'BEGIN { printf "%.2f", to - from }'; }
seconds_at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }

# ---- what a case makes before the game starts; each sets $made ----
helpers=()
# Starts a helper that prints one line once it is ready; the line in $ready.
start_helper() {
  local log=$work/helper-${#helpers[@]}
  "$@" >"$log" 2>"$log.err" &
  helpers+=($!)
  for _ in $(seq 100); do
    [ -s "$log" ] && ready=$(head -1 "$log") && return 0
    kill -0 "${helpers[-1]}" 2>/dev/null || break
    sleep 0.1
  done
  fail "$1 did not start: $(cat "$log.err")"
}
absent_x_display() {
  absent_display
  made=$absent
}
silent_x_server() { start_helper python3 "$listener" x11; made=$ready; }
silent_compositor() { start_helper python3 "$listener" unix "$XDG_RUNTIME_DIR/wayland-silent"; made=wayland-silent; }
silent_session_bus() { start_helper python3 "$listener" unix "$work/bus"; made=unix:path=$work/bus; }
session_bus() {
  start_helper dbus-daemon --session --nofork --address="unix:path=$work/session-bus" --print-address
  session=unix:path=$work/session-bus
}
# The bus the X server's root window names, as the accessibility bus's
# launcher names its own there.
silent_accessibility_bus() {
  session_bus
  start_helper python3 "$listener" unix "$work/a11y-bus"
  made=unix:path=$work/a11y-bus
  xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "$made"
}
# The accessibility bus's launcher on a session bus of the case's own, run
# through the words given first (setsid, to stand in a session of its own),
# with the bus it starts; its process id in $launcher_pid.
start_launcher() {
  session_bus
  DBUS_SESSION_BUS_ADDRESS=$session "$@" "$a11y_launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
  launcher_pid=$!
  helpers+=("$launcher_pid")
  for _ in $(seq 100); do
    DBUS_SESSION_BUS_ADDRESS=$session bus_owned && break
    sleep 0.1
  done
  # shellcheck disable=SC2207 # process ids, one word each
  helpers+=($(pgrep -P "$launcher_pid" || true))  # the accessibility bus it started
}
# The launcher takes its name on the session bus, then stops. It stops in a
# session of its own: a stopped process in a process group that another
# process's exit leaves orphaned gets a hangup and a continue from the
# kernel, which ended it mid-case in a full test run.
stopped_launcher() {
  start_launcher setsid
  [[ "$(cat "/proc/$launcher_pid/comm" 2>/dev/null)" == at-spi-bus-lau* ]] || fail "the launcher runs under another process"
  kill -STOP "$launcher_pid"
}
no_fonts() {
  made=$work/fonts.conf
  printf '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig><cachedir>%s</cachedir></fontconfig>\n' \
    "$work/font-cache" >"$made"
}
frame_windows() { start_helper "$frames"; }
# The launcher, and a screen reader on, as a desktop's accessibility switch
# tells it.
screen_reader_on() {
  start_launcher
  DBUS_SESSION_BUS_ADDRESS=$session dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
  reader=on
}
# Every X client slot but one taken, and a session bus, so that no
# dbus-launch takes one.
one_client_slot_free() {
  session_bus
  start_helper python3 "$clients_held" 1
}
# The game's standard output and error closed, as a launcher may leave
# them, or standard error a pipe whose reader has gone.
streams_closed() { streams=closed; }
stderr_a_broken_pipe() {
  mkfifo "$work/pipe"
  # Held open for reading and writing, the FIFO lets its write end open at
  # once; then its only reader goes.
  # shellcheck disable=SC2094 # both ends of the one FIFO, on purpose
  exec {reader_end}<>"$work/pipe" {broken_pipe}>"$work/pipe"
  exec {reader_end}>&-
  streams=broken
}
# An X server that resets as its last client goes, as one started bare does.
resetting_x_server() {
  stop "$xvfb_pid"
  x_resets=yes start_x_server
}
# A screen the X server does not have: it has screen 0 only.
no_screen_1() { made=$DISPLAY.1; }
# The least address space in which the game's libraries load, found to a
# MB, in $least; where they land differs from run to run by up to 3 MB.
least_memory_to_load() {
  local low=16384 high=524288 middle loaded
  # A sanitizer's shadow memory takes terabytes of address space.
  if ldd "$game" | grep -q 'lib[at]san'; then
    ends=not_under_a_sanitizer
    return 1
  fi
  while (( high - low > 1024 )); do
    middle=$(( (low + high) / 2 ))
    loaded=0
    (ulimit -S -v "$middle" && exec env -u DISPLAY "$game" </dev/null >/dev/null 2>&1) || loaded=$?
    if (( loaded == 127 )); then  # the loader's status
      low=$middle
    else
      high=$middle
    fi
  done
  least=$high
}
# Above the least, in KB: room for the libraries but for no thread's stack
# of 8 MB; for the game's own threads but not to map the toolkit's platform
# plugin; and for the plugin but not for the toolkit's thread that reads
# the display's events. Each in the middle of its band of about 7 MB.
memory_for_no_thread() { ! least_memory_to_load || memory=$(( least + 3072 )); }
memory_for_no_platform_plugin() { ! least_memory_to_load || memory=$(( least + 11264 )); }
memory_for_no_toolkit_thread() { ! least_memory_to_load || memory=$(( least + 19456 )); }
# Two monitors side by side where the X server has one: the left holds its
# output, the right none.
two_screens() {
  xrandr --setmonitor left 512/135x768/203+0+0 screen >/dev/null
  xrandr --setmonitor right 512/135x768/203+512+0 none >/dev/null
}

# ---- what a case does to the screen once the window shows ----
shrink_screen() {
  xrandr --newmode 500x400 0 500 0 0 0 400 0 0 0
  xrandr --addmode screen 500x400
  xrandr -s 500x400
}
# Waits up to a number of tenths of a second for the window's client area
# to stand at a corner "x,y"; leaves where it stands in $left and $top.
await_corner() {
  for _ in $(seq "$2"); do
    read -r left top _ < <(geometry_of "$window")
    [ "$left,$top" = "$1" ] && return 0
    sleep 0.1
  done
}
# The player moves the window onto the right screen, which goes away.
right_screen_goes_away() {
  xdotool windowmove "$window" 540 200
  await_corner 540,200 30
  sleep 0.5  # the toolkit takes the move to the other screen
  xrandr --delmonitor right
}
# A panel of 200 pixels along the left, as a desktop tells its free area.
panel_along_left() { xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "200, 0, 824, 768"; }

# ---- the game in a case ----
run_game() {
  [ -z "$memory" ] || ulimit -S -v "$memory"
  # shellcheck disable=SC2086 # the environment is a list of words
  exec env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u AT_SPI_BUS_ADDRESS $environment "$game"
}
start() {
  : >"$work/out"
  : >"$work/err"
  case $streams in
    closed) (run_game </dev/null >&- 2>&-) & ;;
    broken) (run_game </dev/null >"$work/out" 2>&"$broken_pipe") & ;;
    *) (run_game </dev/null >"$work/out" 2>"$work/err") & ;;
  esac
  game_pid=$!
  started=$(now)
}
check_line() {
  local lines
  lines=$(wc -l <"$work/err")
  if [ -z "$expected" ]; then
    [ "$lines" -eq 0 ] || fail "printed $(cat "$work/err")"
    return 0
  fi
  [ "$lines" -eq 1 ] || fail "not one line: $(cat "$work/err")"
  # shellcheck disable=SC2053 # the expected line may hold a pattern
  [[ "$(cat "$work/err")" == $expected ]] || fail "printed $(cat "$work/err")"
}
check_time() {
  if [ "$waits" = deadline ]; then
    seconds_at_least "$1" "$deadline" || fail "gave up after $1 s, before the deadline"
    seconds_at_least "$ends_by" "$1" || fail "gave up only after $1 s"
  else
    seconds_at_least "$deadline" "$1" || fail "took $1 s, as if it had waited for a deadline"
  fi
}
# The end of a refused game: status 1, nothing on standard output, the
# row's line, within the row's time.
ended_refused() {
  [ "$status" -eq 1 ] || fail "status $status, expected 1 ($(head -3 "$work/err"))"
  [ ! -s "$work/out" ] || fail "printed to standard output: $(cat "$work/out")"
  check_line
  check_time "$1"
}
refused() {
  start
  patience=2 await_exit  # 20 s
  local took
  took=$(since "$started")
  ended_refused "$took"
  pass "status 1 after $took s: $(cat "$work/err")"
}
# The message window of a refusal, found by its caption as the game's
# window is, in $window; its size in $width and $height.
await_message() {
  await_window
  read -r _ _ width height < <(geometry_of "$window")
  [ "$width x $height" != "460 x 486" ] || fail "the game's window showed, not a message"
  (( width <= 1024 && height <= 768 )) || fail "a message of $width x $height pixels, larger than the screen"
  import -window "$window" "$work/shot.png"
  (( $(convert "$work/shot.png" -format %k info:) > 2 )) || fail "the message is not painted"
}
read_message_on_the_bus() {
  local read
  read=$(DBUS_SESSION_BUS_ADDRESS=$session timeout 30 /usr/bin/python3 "$read_message") \
    || fail "the message is not on the accessibility bus: $read"
  grep -qxF -- "$(cat "$work/err")" <<<"$read" || fail "the bus reads the message as: $read"
  on_the_bus="; the bus reads $(head -1 <<<"$read") with the line as its label"
}
refused_in_a_message() {
  local took on_the_bus=""
  start
  await_message
  took=$(since "$started")
  [ -z "$reader" ] || read_message_on_the_bus
  xdotool windowfocus --sync "$window"
  xdotool key Return
  patience=2 await_exit
  ended_refused "$took"
  pass "a message of $width x $height pixels after $took s$on_the_bus; closed by Return, status 1: $(cat "$work/err")"
}
plays_in_the_last_slot() {
  start
  sleep 2
  kill -0 "$game_pid" 2>/dev/null || { await_exit; fail "status $status in the last free slot: $(head -3 "$work/err")"; }
  stop "${helpers[-1]}"  # the slots given back, for the tools that look at the window
  unset 'helpers[-1]'
  plays_once_started
}
plays() {
  start
  plays_once_started
}
# Three games started at once: each window shows well before the 3 s that
# a dbus-launch sleeps where another starts the display's bus meanwhile.
three_at_once() {
  local n took shown=0
  started=$(now)
  for n in 1 2 3; do
    (run_game </dev/null >"$work/out" 2>>"$work/err") &
    helpers+=($!)
  done
  for _ in $(seq 100); do
    shown=$( (xdotool search --onlyvisible --name '^Quorlendix$' 2>/dev/null || true) | wc -l)
    (( shown < 3 )) || break
    sleep 0.02
  done
  took=$(since "$started")
  (( shown == 3 )) || fail "$shown windows after $took s"
  seconds_at_least 1.5 "$took" || fail "the last of three windows showed after $took s"
  for n in 1 2 3; do
    kill -0 "${helpers[-n]}" 2>/dev/null || fail "game $n of three ended: $(cat "$work/err")"
  done
  check_line
  pass "three windows show within $took s"
}
not_under_a_sanitizer() { pass "not tried: the game is built with a sanitizer"; }
plays_once_started() {
  await_window
  local took
  took=$(since "$started")
  check_time "$took"
  press game1
  await "no rules of Game 1" 20 60 300 100 "$purple"
  check_line
  pass "the window shows after $took s and plays${expected:+; said: $(cat "$work/err")}"
}
plays_on_started_bus() {
  plays
  local bus client clients=""
  bus=$(dbus-launch --autolaunch "$(dbus-uuidgen --get)" --binary-syntax --close-stderr | tr '\0' '\n' | head -1)
  # A client that asked for the names may be gone when its number is asked.
  for client in $(dbus-send --bus="$bus" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.ListNames | grep -o '":[0-9.]*"' | tr -d '"'); do
    clients+=" $(dbus-send --bus="$bus" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.GetConnectionUnixProcessID "string:$client" 2>/dev/null | awk '/uint32/ { print $2 }' || true)"
  done
  [[ " $clients " == *" $game_pid "* ]] || fail "not a client of the session bus started at $bus"
  pass "a client of the session bus started for the display"
}
follows() {
  start
  await_window
  await_first_paint
  local changed took
  $after >/dev/null
  changed=$(now)
  await_corner "$expected" 50
  took=$(since "$changed")
  [ "$left,$top" = "$expected" ] || fail "client area at $left,$top, expected at $expected"
  press game2
  await "no rules of Game 2" 20 60 300 100 "$purple"
  expected="" check_line
  pass "client area at $left,$top $took s after the change, and it plays"
}

run_case() {
  work=$1
  mkdir -p "$work"
  make_runtime_dir
  xvfb_pid="" game_pid="" made="" session="" case_name=$name reader="" streams="" memory=""
  # shellcheck disable=SC2154  # p is the trap's own loop variable
  trap 'for p in "${helpers[@]}"; do kill -CONT "$p" 2>/dev/null || true; stop "$p"; done; cleanup' EXIT
  start_x_server
  [ "$before" = - ] || $before
  environment=${environment//@made@/$made} expected=${expected//@made@/$made}
  environment=${environment//@session@/$session}
  $ends
}

# ---- the cases, at most $parallel at once, each printed when all have ended ----
# case | made before the game starts | environment | done once the window shows | ends | waits | the line, or the corner
cases=()
while IFS='|' read -r name before environment after ends waits expected; do
  [ -n "$name" ] && cases+=("$name|$before|$environment|$after|$ends|$waits|$expected")
done <<'EOF'
an X server that never answers|silent_x_server|DISPLAY=@made@|-|refused|deadline|quorlendix: no display could be opened; tried DISPLAY=@made@ (no answer within 5 s), WAYLAND_DISPLAY not set
a compositor that never answers|silent_compositor|-u DISPLAY WAYLAND_DISPLAY=@made@|-|refused|deadline|quorlendix: no display could be opened; tried DISPLAY not set, WAYLAND_DISPLAY=@made@ (no answer within 5 s)
a session bus that never answers|silent_session_bus|DBUS_SESSION_BUS_ADDRESS=@made@|-|plays|deadline|quorlendix: the session bus at @made@ did not answer within 5 s; a screen reader will not see the game this time
an accessibility bus that never answers|silent_accessibility_bus|DBUS_SESSION_BUS_ADDRESS=@session@|-|plays|deadline|quorlendix: the accessibility bus at @made@ did not answer within 5 s; a screen reader will not see the game this time
no session bus named: one started for the display|-|-u DBUS_SESSION_BUS_ADDRESS|-|plays_on_started_bus|-|
the accessibility bus's launcher stopped|stopped_launcher|DBUS_SESSION_BUS_ADDRESS=@session@|-|plays|deadline|quorlendix: the accessibility bus's launcher (org.a11y.Bus on the session bus) did not answer within 5 s; a screen reader will not see the game this time
no font at all|no_fonts|FONTCONFIG_FILE=@made@|-|refused_in_a_message|-|quorlendix: no installed font can draw the page's Cyrillic text; looked for Courier New, Liberation Mono, MS Sans Serif, Liberation Sans, DejaVu Sans; fonts-liberation or fonts-dejavu gives them
a platform that does not exist|-|QT_QPA_PLATFORM=nonsense|-|refused_in_a_message|-|quorlendix: QT_QPA_PLATFORM=nonsense names no display platform of the toolkit; its platforms are *offscreen*, xcb
a platform named in capitals, without its display|absent_x_display|QT_QPA_PLATFORM=XCB DISPLAY=@made@|-|refused|-|quorlendix: no display could be opened; tried QT_QPA_PLATFORM=XCB, DISPLAY=@made@
a scale of 0|-|QT_SCALE_FACTOR=0|-|refused_in_a_message|-|quorlendix: QT_SCALE_FACTOR=0 gives the window a scale of 0; it can be drawn at scales from 1 to 8 only
a negative scale|-|QT_SCALE_FACTOR=-1|-|refused_in_a_message|-|quorlendix: QT_SCALE_FACTOR=-1 gives the window a scale of -1; it can be drawn at scales from 1 to 8 only
a scale that is no number|-|QT_SCALE_FACTOR=nan|-|refused_in_a_message|-|quorlendix: QT_SCALE_FACTOR=nan gives the window a scale of nan; it can be drawn at scales from 1 to 8 only
an absurd scale|-|QT_SCALE_FACTOR=1000|-|refused_in_a_message|-|quorlendix: QT_SCALE_FACTOR=1000 gives the window a scale of 1000; it can be drawn at scales from 1 to 8 only
an absurd font resolution|-|QT_FONT_DPI=10000|-|refused|-|quorlendix: QT_FONT_DPI=10000 gives the window a scale of 104.167; it can be drawn at scales from 1 to 8 only
an absurd scale of the screen|-|QT_SCREEN_SCALE_FACTORS=1000|-|refused_in_a_message|-|quorlendix: QT_SCREEN_SCALE_FACTORS=1000 gives the window a scale of 1000; it can be drawn at scales from 1 to 8 only
a scale below 1|-|QT_SCALE_FACTOR=0.5|-|refused_in_a_message|-|quorlendix: QT_SCALE_FACTOR=0.5 gives the window a scale of 0.5; it can be drawn at scales from 1 to 8 only
a scale too large for the screen|-|QT_SCALE_FACTOR=2|-|refused_in_a_message|-|quorlendix: QT_SCALE_FACTOR=2 gives the window a scale of 2, at which its 920x972 pixels do not fit the screen's free 1024x768; a scale of at most 1.58 fits
a screen scale the toolkit ignores|-|QT_SCREEN_SCALE_FACTORS=0|-|plays|-|
the screen shrinks|-||shrink_screen|follows|-|40,0
the screen shrinks under a window manager|frame_windows||shrink_screen|follows|-|36,24
the screen it stands on goes away|two_screens||right_screen_goes_away|follows|-|52,200
a panel takes the left of the screen|-||panel_along_left|follows|-|200,163
a refusal a screen reader reads|screen_reader_on|DBUS_SESSION_BUS_ADDRESS=@session@ QT_SCALE_FACTOR=1000|-|refused_in_a_message|-|quorlendix: QT_SCALE_FACTOR=1000 gives the window a scale of 1000; it can be drawn at scales from 1 to 8 only
the platform that draws nowhere|-|QT_QPA_PLATFORM=minimal|-|refused_in_a_message|-|quorlendix: QT_QPA_PLATFORM=minimal names minimal, a platform without a display: the window would show nowhere
the other platform that draws nowhere|-|QT_QPA_PLATFORM=offscreen|-|refused_in_a_message|-|quorlendix: QT_QPA_PLATFORM=offscreen names offscreen, a platform without a display: the window would show nowhere
a screen the X server does not have|no_screen_1|DISPLAY=@made@|-|refused|-|quorlendix: no display could be opened; tried DISPLAY=@made@, WAYLAND_DISPLAY not set
no address space left for a thread|memory_for_no_thread||-|refused|-|quorlendix: no thread could be started (Resource temporarily unavailable); the limits on processes or memory leave the game none
no address space left for the toolkit's platform|memory_for_no_platform_plugin||-|refused|-|quorlendix: the toolkit could not start: This application failed to start because no Qt platform plugin could be initialized.
no address space left for the toolkit's thread|memory_for_no_toolkit_thread||-|refused|-|quorlendix: no thread could be started (Resource temporarily unavailable); the limits on processes or memory leave the game none
standard output and error closed, a warning of the toolkit|streams_closed|QT_STYLE_OVERRIDE=nonsense|-|plays|-|
standard error a broken pipe, a warning of the toolkit|stderr_a_broken_pipe|QT_STYLE_OVERRIDE=nonsense|-|plays|-|
standard error a broken pipe, a refusal|stderr_a_broken_pipe|QT_SCALE_FACTOR=0|-|refused_in_a_message|-|
one X client slot free|one_client_slot_free|DBUS_SESSION_BUS_ADDRESS=@session@|-|plays_in_the_last_slot|-|
an X server that resets as its last client goes|resetting_x_server||-|plays|-|
three games at once, no session bus named|-|-u DBUS_SESSION_BUS_ADDRESS|-|three_at_once|-|
EOF

parallel=$(( $(nproc) < 6 ? $(nproc) : 6 ))
runs=()
for i in "${!cases[@]}"; do
  while (( $(jobs -rp | wc -l) >= parallel )); do
    sleep 0.1
  done
  IFS='|' read -r name before environment after ends waits expected <<<"${cases[i]}"
  ( run_case "$work/case-$i" ) >"$work/case-$i.log" 2>&1 &
  runs+=($!)
done
failed=0
for i in "${!runs[@]}"; do
  ended=0
  wait "${runs[i]}" || ended=$?
  cat "$work/case-$i.log"
  if (( ended != 0 )); then
    failed=1
    grep -q '^FAIL' "$work/case-$i.log" || echo "FAIL: ${cases[i]%%|*}: ended with status $ended"
  fi
done
(( failed == 0 )) || fail "a case above did not end as its row says"
