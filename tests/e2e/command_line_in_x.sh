#!/usr/bin/env bash
# The game takes no command line: none of the toolkit's own options changes
# the window. Each run shows the rules of Game 1, whose screenshot must
# equal, pixel for pixel, that of a run without arguments, in the same place
# on the screen.
#
#   command_line_in_x.sh <game>
set -euo pipefail
game=$1

tools="Xvfb xdotool xwininfo import convert compare"
source "$(dirname "$0")/x_session.sh"

# A style sheet that would make the page unreadable.
printf 'QWidget { background: black; color: #202020; }\n' >"$work/dark.qss"

# The rules of Game 1 in a run with these arguments, as $work/<name>.png,
# and where the window stood, as $work/<name>.place.
rules_with() {
  local name=$1
  shift
  "$game" "$@" &
  game_pid=$!
  await_window
  await_first_paint
  press game1
  await "the rules of Game 1 do not show" 0 88 460 22 "$purple"
  cp "$work/shot.png" "$work/$name.png"
  echo "$left,$top" >"$work/$name.place"
  stop "$game_pid"
  game_pid=""
}

rules_with plain
while read -r name arguments; do
  # shellcheck disable=SC2086 # the arguments are a list of words
  rules_with "$name" $arguments
  differing=$(compare -metric AE "$work/plain.png" "$work/$name.png" null: 2>&1 || true)
  [ "$differing" = 0 ] || { cp "$work/$name.png" "$work/shot.png"; fail "$arguments: $differing pixels differ"; }
  [ "$(cat "$work/$name.place")" = "$(cat "$work/plain.place")" ] \
    || fail "$arguments: the window stands at $(cat "$work/$name.place"), not at $(cat "$work/plain.place")"
  pass "$arguments changes no pixel and leaves the window in its place"
done <<EOF
reverse -reverse
stylesheet -stylesheet $work/dark.qss
style -style windows
geometry -qwindowgeometry 200x100+0+0
title -qwindowtitle Other
platform -platform offscreen
EOF
