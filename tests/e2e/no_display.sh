#!/usr/bin/env bash
# Started where no display can be opened, the game says so in one line,
# naming the variables it tried, and ends with status 1: no abort, no core.
#
#   no_display.sh <game>
set -euo pipefail
game=$1
x_server=none
source "$(dirname "$0")/x_session.sh"

absent_display
ulimit -c 0

# name | environment (assignments; "-u NAME" unsets) | the line expected
while IFS='|' read -r name environment expected; do
  [ -n "$name" ] || continue
  status=0
  # shellcheck disable=SC2086 # the environment is a list of words
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE $environment \
    "$game" >"$work/out" 2>"$work/err" </dev/null || status=$?
  [ "$status" -eq 1 ] || fail "$name: status $status, expected 1 ($(head -3 "$work/err"))"
  [ ! -s "$work/out" ] || fail "$name: printed to standard output: $(cat "$work/out")"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$name: not one line: $(cat "$work/err")"
  [ "$(cat "$work/err")" = "quorlendix: no display could be opened; tried $expected" ] \
    || fail "$name: $(cat "$work/err")"
  pass "$name: status 1 and one line"
done <<EOF
neither variable set||DISPLAY not set, WAYLAND_DISPLAY not set
an X display with no server|DISPLAY=$absent|DISPLAY=$absent, WAYLAND_DISPLAY not set
a display that is no display|DISPLAY=nowhere|DISPLAY=nowhere, WAYLAND_DISPLAY not set
a Wayland socket that is not there|WAYLAND_DISPLAY=absent XDG_SESSION_TYPE=wayland|DISPLAY not set, WAYLAND_DISPLAY=absent
a Wayland session with no runtime directory|-u XDG_RUNTIME_DIR XDG_SESSION_TYPE=wayland|DISPLAY not set, WAYLAND_DISPLAY not set
neither display of a session opens|DISPLAY=$absent WAYLAND_DISPLAY=absent|DISPLAY=$absent, WAYLAND_DISPLAY=absent
the player's X11 without its server|QT_QPA_PLATFORM=xcb DISPLAY=$absent|QT_QPA_PLATFORM=xcb, DISPLAY=$absent
the player's Wayland without its compositor|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=absent|QT_QPA_PLATFORM=wayland, WAYLAND_DISPLAY=absent
EOF
