#!/usr/bin/env bash
# The installed game read through the real accessibility bus, as any client
# of it reads a window: the buttons with their names, descriptions and
# states, and the page's text after every step of both games, played
# through real X input with the page read only from the bus.
#
#   dbus-run-session -- bus_test.sh <game prefix> <model_lines> <application id>
set -euo pipefail
prefix=$1 model_lines=$2 app_id=$3
source "$(dirname "$0")/a11y_session.sh"

# Waits until the page's text matches an extended regular expression.
page_shows() {
  for _ in $(seq 50); do
    page=$(read_bus page)
    grep -qE -- "$1" <<<"$page" && return 0
    sleep 0.1
  done
  echo "$page"
  fail "$2"
}
last_line() { tail -n 1 <<<"$page"; }

captions=("Игра 1" 0 1 2 3 4 5 6 "<" "Игра 2")
# Every button in the row's order with its caption for a name, the model's
# description for the screen, and its enabled state ("1" on, "0" off).
expect_buttons() {
  local screen=$1 enabled=$2 rows descriptions states="" i name description state
  mapfile -t rows < <(read_bus buttons)
  mapfile -t descriptions < <("$model_lines" descriptions "$screen")
  [ "${#rows[@]}" -eq 10 ] || fail "${#rows[@]} buttons on the bus"
  for i in "${!rows[@]}"; do
    IFS=$'\t' read -r name description state <<<"${rows[i]}"
    [ "$name" = "${captions[i]}" ] || fail "button $i is named '$name'"
    [ "$description" = "${descriptions[i]}" ] || fail "$name on $screen is described '$description'"
    states+=$state
  done
  [ "$states" = "$enabled" ] || fail "enabled on $screen: $states, not $enabled"
}

enable_accessibility
start_game
expect_buttons game1 1000000001
pass "the buttons are named by their captions, described, and only the game buttons enabled at the start"

# ---- the keyboard: Tab goes over the disabled buttons, Space presses ----
focus_on() {
  for _ in $(seq 50); do
    [ "$(read_bus focused)" = "$1" ] && return 0
    sleep 0.1
  done
  fail "the focus is on '$(read_bus focused)', not on $1"
}
# The button "Игра 2" on screen, as a picture.
game2_button() { shot; convert "$work/shot.png" -crop "64x40+372+8" +repage "$work/$1.png"; }
focus_on "Игра 1"
game2_button unfocused
xdotool key Tab
focus_on "Игра 2"
for _ in $(seq 50); do  # until the frame of the focus is painted
  game2_button focused
  differing=$(compare -metric AE "$work/unfocused.png" "$work/focused.png" null: 2>&1 || true)
  [[ $differing =~ ^[1-9][0-9]*$ ]] && break
  sleep 0.1
done
[[ $differing =~ ^[1-9][0-9]*$ ]] || fail "the focus that Tab moved to Игра 2 does not show ($differing)"
xdotool key space
page_shows "Тарвиклон 2" "Space on Игра 2 did not show its rules"
xdotool key shift+Tab
focus_on "Игра 1"
pass "Tab and Shift+Tab move the focus between the enabled buttons, as the bus tells and the screen shows ($differing pixels), and Space presses"

# ---- the rules, line for line as the window model holds them ----
for game in 1 2; do
  press "game$game"
  expected=$("$model_lines" "rules$game" | shown)
  page_shows "Тарвиклон $game" "the rules of Game $game are not on the bus"
  [ "$page" = "$expected" ] || { diff <(echo "$expected") <(echo "$page") || true; fail "the rules of Game $game as read"; }
  [ "$(read_bus announcement)" = "$page" ] || fail "the rules of Game $game are not announced whole"
  expect_buttons "rules$game" 1000000001
  pass "the rules of Game $game are readable line for line, announced, and Игра $game starts the game"
done

# ---- Game 1, won with the scores read from the bus ----
press game1  # the rules of Game 1
page_shows "Тарвиклон 1" "the rules of Game 1 are not on the bus"
press game1
page_shows '^$' "a new Game 1 board is not empty"
expect_buttons game1 1011111111
# Types a guess and reads its row: the guess, a blank and its score, after
# the number of the guess when it won; the score is left in $score.
type_guess() {
  local guess=$1 digit
  for (( digit = 0; digit < 4; digit++ )); do press "${guess:digit:1}"; done
  page_shows "^([0-9]+ )?$guess( [\$*]+)?\$" "no row $guess with its score on the bus"
  score=$(grep -E "^([0-9]+ )?$guess( [\$*]+)?\$" <<<"$page" | tail -n 1 | sed -E 's/^([0-9]+ )?[1-6]{4} ?//')
  [[ $score =~ ^\$*\**$ ]] && (( ${#score} <= 4 )) || fail "the score of $guess reads '$score'"
}
press 1; press 2; press back
page_shows '^1$' "a digit taken back is still read"
press back
page_shows '^$' "a row erased to nothing is still read"
win_game1
page_shows 'Комбинация угадана\.$' "no green message after the win"
[ "$(sed -n "${guesses}p" <<<"$page")" = "$guesses $guess \$\$\$\$" ] || fail "the winning row reads $(sed -n "${guesses}p" <<<"$page")"
colour=$(read_bus colour "Комбинация угадана."); [ "$colour" = "0,255,0" ] || fail "the message is not green but $colour"
[ "$(read_bus colour "$guess \$\$\$\$")" = "255,0,0" ] || fail "the winning row is not red"
[ "$(read_bus colour "$guesses $guess")" = "0,0,255" ] || fail "the number of the winning guess is not blue"
expect_buttons game1 1000000001
pass "Game 1 won on guess $guesses with every score read from the bus: ${history[*]}"

# ---- Game 1, lost: 50 guesses of one digit that cannot be the secret ----
score='$$$$'
while [ "$score" = '$$$$' ]; do  # until the first guess is not the secret by chance
  press game1; press game1
  page_shows '^$' "a new Game 1 board is not empty"
  type_guess 1122
done
# The first digit of guess 2 is clicked, which gives its button the focus;
# the other 199 digits of the 50 guesses are Space on it, as fast as X
# takes them.
wrong=$(player wrong-digit "1122:$score")
press "$wrong"
xdotool key --delay 5 $(printf 'space %.0s' $(seq 199))
page_shows 'Комбинация НЕ угадана\.$' "no loss message after the 51st guess"
[ "$(wc -l <<<"$page")" -eq 52 ] || fail "the lost board reads $(wc -l <<<"$page") lines, not 51 rows and the message"
[ "$(read_bus colour 'Комбинация НЕ угадана.')" = "0,0,255" ] || fail "the loss message is not blue"
expect_buttons game1 1000000001
pass "Game 1 lost, 50 guesses typed with Space: 51 rows and the blue loss message are read"

# ---- Game 2, answered honestly for a code on paper ----
code=3621
press game2; press game2
page_shows '^[1-6]{4}$' "no first guess of Game 2 on the bus"
expect_buttons game2 1111110001
for (( move = 1; ; move++ )); do
  guess=$(last_line)
  guess=${guess%% *}
  answer=$(player places "$code" "$guess")
  press "$answer"
  [ "$answer" = 4 ] && break
  page_shows "^$guess $answer\$" "the answer $answer to $guess is not read on move $move"
  page_shows "^$guess $answer"$'\n''[1-6]{4}$' "no guess after the answer on move $move"
  [ "$(wc -l <<<"$page")" -eq $(( move + 1 )) ] || fail "move $(( move + 1 )) is not the board's line $(( move + 1 ))"
  (( move < 10 )) || fail "the code $code is not found by move 10"
  [ "$move" -gt 1 ] || pass "after one answer the page reads move 1 with its answer and move 2: ${page//$'\n'/ | }"
done
page_shows 'Комбинация угадана\.$' "no green message when the code is found"
[ "$(sed -n "${move}p" <<<"$page")" = "$move $code 4" ] || fail "the found row reads $(sed -n "${move}p" <<<"$page")"
[ "$(read_bus colour "$move $code 4")" = "0,0,255" ] || fail "the move number is not blue"
colour=$(read_bus colour "Комбинация угадана."); [ "$colour" = "0,255,0" ] || fail "the message is not green but $colour"
expect_buttons game2 1000000001
pass "Game 2 found $code on move $move, every guess read from the bus"
