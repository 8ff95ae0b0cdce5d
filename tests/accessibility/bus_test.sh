#!/usr/bin/env bash
# The installed game read through the real accessibility bus, as any client
# of it reads a window: the buttons with their names, descriptions and
# states; the page's text, the board's rows and the announcement after every
# step of both games, played through real X input and read only from the
# bus; where things stand, told on Orca's "where am I" key; where the page, the status line and the rows stand; the page's
# attribute runs walked to their end on every screen; the language the
# game tells; and how many events each press sends, the announcement's
# first.
#
#   bus_test.sh <game prefix> <model_lines> <application id>
set -euo pipefail
prefix=$1 model_lines=$2 app_id=$3
tools="Xvfb xdotool xwininfo"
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
# Waits until the status line says exactly that.
announced() {
  local said
  for _ in $(seq 50); do
    said=$(read_bus announcement)
    [ "$said" = "$1" ] && return 0
    sleep 0.1
  done
  fail "the status line says '$said', not '$1'"
}
# A code as it is told: its digits one by one.
spaced() { sed 's/./& /g; s/ $//' <<<"$1"; }

captions=("Игра 1" 0 1 2 3 4 5 6 "Стереть цифру" "Игра 2")
# Every button in the row's order with its caption for a name ("<" named for
# what it does, since a voice would read its caption as a sign), the model's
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

# Every attribute run of the page, walked as a screen reader walks them.
runs_end() {
  local said
  said=$(timeout 20 "$python" "$here/read_bus.py" runs) || fail "the attribute runs of $1: ${said:-a walk that never ends}"
  pass "the attribute runs of $1 walked to the end: $said, each holding its offset and saying it is Russian"
}

# ---- every event the game sends, as a screen reader gets them ----
events=$work/events.log
"$python" "$here/bus_events.py" "$events" &
listener_pid=$!
trap 'stop "$listener_pid"; stop_accessibility; cleanup' EXIT
for _ in $(seq 100); do grep -q listening "$events" 2>/dev/null && break; sleep 0.1; done
# The game's events from a time on: "type role" a line.
events_since() {
  awk -F'\t' -v from="$1" '$2 != "listening" && $1 >= from { print $2 " " $3 }' "$events"
}
# Sends a key, waits until the status line says what is given, and leaves
# the key's events in $sent; the key's last event has come by then, as the
# announcement is the first.
key_and_count() {
  local from
  from=$(now)
  xdotool key "$1"
  announced "$2"
  sleep 0.3
  sent=$(events_since "$from")
}
# The events of the game's own making, not the toolkit's for its buttons
# (their states, the focus, their descriptions).
ours() { grep -v ' push button$' <<<"$1" || true; }
# From the announcement on: the label's new text, the notification shown.
from_announcement() { sed -n '/accessible-name label/,$p' <<<"$1"; }
first_announced=$'object:property-change:accessible-name label\nobject:state-changed:showing notification'
# A focus handed on after the announcement ends a press's events, but for
# the announcement shown again on a braille display: one notification shown.
before_handover() { from_announcement "$1" | sed '/^focus: /,$d'; }
after_handover() { from_announcement "$1" | sed -n '/^focus: /,$p'; }
handed_over() { after_handover "$1" | grep -q .; }
shown_again_after_handover() { [ "$(ours "$(after_handover "$1")")" = 'object:state-changed:showing notification' ]; }

enable_accessibility
start_game
expect_buttons start 1000000001
[ "$(read_bus locale)" = ru_RU ] || fail "the game's locale on the bus is '$(read_bus locale)' under $LANG"
pass "the buttons are named by their captions, described, and only the game buttons enabled at the start; the game tells the bus its locale is ru_RU under $LANG"

# Keypad Enter, Orca's "where am I": the row of buttons is named for where
# things stand, matching an extended regular expression, and a second later
# is nameless again, in one event each and no other.
where_am_i() {
  local expected=$1 from named="" sent_on_ask
  [ -z "$(read_bus row-name)" ] || fail "the row of buttons is named '$(read_bus row-name)' before the player asked"
  from=$(now)
  xdotool key KP_Enter
  for _ in $(seq 10); do
    named=$(read_bus row-name)
    [[ $named =~ $expected ]] && break
  done
  [[ $named =~ $expected ]] || fail "on keypad Enter the row of buttons is named '$named', not /$expected/"
  sleep 1.5
  [ -z "$(read_bus row-name)" ] || fail "the row of buttons is still named '$(read_bus row-name)' after a second"
  sent_on_ask=$(events_since "$from")
  [ "$sent_on_ask" = $'object:property-change:accessible-name tool bar\nobject:property-change:accessible-name tool bar' ] \
    || fail "keypad Enter sent the bus: $sent_on_ask"
  pass "keypad Enter named the row of buttons '$named' and took the name back, one event each: $(paste -sd, <<<"$sent_on_ask")"
}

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

# ---- the rules, line for line as the window model holds them, announced in words ----
for game in 1 2; do
  press "game$game"
  expected=$("$model_lines" "rules$game" | shown)
  page_shows "Тарвиклон $game" "the rules of Game $game are not on the bus"
  [ "$page" = "$expected" ] || { diff <(echo "$expected") <(echo "$page") || true; fail "the rules of Game $game as read"; }
  announced "$("$model_lines" spoken "rules$game")"
  expect_buttons "rules$game" 1000000001
  runs_end "the rules of Game $game"
  pass "the rules of Game $game are readable line for line, announced in words, and Игра $game starts the game"
done

# ---- where the page and the status line stand ----
read -r _ wx wy ww wh < <(read_bus places | grep '^window')
read -r _ px py pw ph < <(read_bus places | grep '^page')
read -r _ _ by _ bh < <(read_bus places | grep '^buttons')
read -r _ sx sy sw sh < <(read_bus places | grep '^status')
(( py == by + bh && px == wx && pw == ww && py + ph == wy + wh )) \
  || fail "the page stands at $px,$py ${pw}x$ph; the buttons end at $((by + bh)), the window is $wx,$wy ${ww}x$wh"
(( sw > 0 && sh > 0 && sy >= py && sy + sh == wy + wh )) || fail "the status line stands at $sx,$sy ${sw}x$sh"
status_name=$(read_bus status-name)
[ "$status_name" = "Сообщения игры" ] || fail "the status line is named '$status_name'"
pass "the page stands below the buttons to the window's foot ($px,$py ${pw}x$ph); the status line, '$status_name', at its foot ($sx,$sy ${sw}x$sh)"

# ---- Game 1, won with the scores read from the bus ----
press game1  # the rules of Game 1
page_shows "Тарвиклон 1" "the rules of Game 1 are not on the bus"
press game1
page_shows '^$' "a new Game 1 board is not empty"
announced "Игра 1. Попытка 1, пусто."
expect_buttons game1 1011111111
runs_end "an empty board"
# Types a guess and reads its row: the guess, a blank and its score, after
# the number of the guess when it won; the score is left in $score, and
# the board's list names the row in words.
type_guess() {
  local guess=$1 digit
  for (( digit = 0; digit < 4; digit++ )); do press "${guess:digit:1}"; done
  page_shows "^([0-9]+ )?$guess( [\$*]+)?\$" "no row $guess with its score on the bus"
  score=$(grep -E "^([0-9]+ )?$guess( [\$*]+)?\$" <<<"$page" | tail -n 1 | sed -E 's/^([0-9]+ )?[1-6]{4} ?//')
  { [[ $score =~ ^\$*\**$ ]] && (( ${#score} <= 4 )); } || fail "the score of $guess reads '$score'"
  read_bus rows | tail -n 1 | grep -q "^Попытка [0-9]*, $(spaced "$guess"), " \
    || fail "the board's last row is '$(read_bus rows | tail -n 1)', not guess $guess in words"
}
# A digit, and "<" taken back to nothing and once more, from the keyboard:
# each press one announcement, the row as it stands, and the fewest events.
focus_on "Игра 1"
xdotool key Tab
focus_on 1
declare -A sent_by
key_and_count space "1."
sent_by[first_digit]=$sent
xdotool key Tab
focus_on 2
key_and_count space "1 2."
sent_by[further_digit]=$sent
xdotool key Tab Tab Tab Tab Tab
focus_on "Стереть цифру"
key_and_count space "1."
sent_by[taken_back]=$sent
key_and_count space "Попытка 1, пусто."
sent_by[emptied]=$sent
key_and_count space "Попытка 1, пусто."
sent_by[on_empty]=$sent
for kind in first_digit further_digit taken_back emptied on_empty; do
  key_events=${sent_by[$kind]}
  count=$(grep -c . <<<"$key_events" || true)
  (( count <= 5 )) || fail "$kind sent $count events: $key_events"
  [ "$(head -n 2 <<<"$key_events")" = "$first_announced" ] || fail "$kind did not send the announcement first: $key_events"
  pass "$kind: $count events, the announcement first: $(paste -sd, <<<"$key_events")"
done
where_am_i '^Игра 1\. Попытка 1 из 51, пусто\.$'
{ grep -q $'\tПопытка 1, пусто.$' "$events" && grep -q $'\t1 2.$' "$events"; } \
  || fail "a client that keeps what it read did not read each announcement as it came: $(cut -f6 "$events" | grep . | paste -sd '|')"
pass "a client that keeps what it read read every announcement fresh when shown: $(cut -f6 "$events" | grep . | tail -n 5 | paste -sd '|')"
win_game1
page_shows 'Комбинация угадана\.$' "no green message after the win"
[ "$(sed -n "${guesses}p" <<<"$page")" = "$guesses $guess \$\$\$\$" ] || fail "the winning row reads $(sed -n "${guesses}p" <<<"$page")"
colour=$(read_bus colour "Комбинация угадана."); [ "$colour" = "0,255,0" ] || fail "the message is not green but $colour"
[ "$(read_bus colour "$guess \$\$\$\$")" = "255,0,0" ] || fail "the winning row is not red"
[ "$(read_bus colour "$guesses $guess")" = "0,0,255" ] || fail "the number of the winning guess is not blue"
announced "Попытка $guesses, $(spaced "$guess"), все четыре цифры на своих местах. Комбинация угадана."
expect_buttons game1end 1000000001
runs_end "a Game 1 won"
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
mapfile -t spaces < <(yes space | head -n 199)
burst=$(now)
xdotool key --delay 5 "${spaces[@]}"
page_shows 'Комбинация НЕ угадана\.$' "no loss message after the 51st guess"
[ "$(wc -l <<<"$page")" -eq 52 ] || fail "the lost board reads $(wc -l <<<"$page") lines, not 51 rows and the message"
[ "$(read_bus colour 'Комбинация НЕ угадана.')" = "0,0,255" ] || fail "the loss message is not blue"
said=$(read_bus announcement)
[[ $said == "Попытка 51, $(spaced "$wrong$wrong$wrong$wrong"), "*". Комбинация не угадана." ]] \
  || fail "the 51st guess was announced as '$said'"
sleep 0.5
burst_events=$(events_since "$burst" | grep -c .)
(( burst_events <= 199 * 5 )) || fail "the burst of 199 presses sent $burst_events events"
pass "the burst of 199 presses sent $burst_events events of the game's"
mapfile -t rows < <(read_bus rows)
[ "${#rows[@]}" -eq 51 ] || fail "the board lists ${#rows[@]} rows, not 51"
for n in 1 18 35 51; do
  [[ ${rows[n - 1]} == "Попытка $n, "* ]] || fail "row $n of the list is '${rows[n - 1]}'"
done
# Three columns of rows, each row where it is painted and none over another.
mapfile -t boxes < <(read_bus places | grep '^row')
distinct=$(printf '%s\n' "${boxes[@]}" | sort -u | wc -l)
(( distinct == 51 )) || fail "the 51 rows stand in $distinct places"
for b in "${boxes[@]}"; do
  read -r _ x y w h <<<"$b"
  (( x >= px && y >= py && x + w <= px + pw && y + h <= sy && w > 0 && h > 0 )) || fail "a row stands at $x,$y ${w}x$h"
done
expect_buttons game1end 1000000001
runs_end "a Game 1 lost"
pass "Game 1 lost, 50 guesses typed with Space: 51 rows and the blue loss message are read, the list names all 51 rows in words where they stand"

# ---- Game 2, answered honestly for a code on paper ----
code=3621
press game2; press game2
page_shows '^[1-6]{4}$' "no first guess of Game 2 on the bus"
expect_buttons game2 1111110001
# The answers still possible, as the buttons that are on.
possible() {
  local states i list=()
  states=$(read_bus buttons | cut -f3 | paste -sd '')
  for i in 1 2 3 4 5; do [ "${states:i:1}" = 1 ] && list+=("$(( i - 1 ))"); done
  if [ "${#list[@]}" -eq 1 ]; then
    echo "Возможный ответ ${list[0]}."
  else
    echo "Возможные ответы $(printf '%s, ' "${list[@]}" | sed 's/, $//')."
  fi
}
for (( move = 1; ; move++ )); do
  guess=$(last_line)
  guess=${guess%% *}
  answer=$(player places "$code" "$guess")
  [ "$move" -gt 1 ] || announced "Игра 2. Ход 1, догадка $(spaced "$guess"). $(possible)"
  # The focus is on an answer from the second move on.
  [ "$move" -ne 2 ] || where_am_i "^Игра 2\. Ход 2, догадка $(spaced "$guess")\. $(possible)\$"
  from=$(now)
  press "$answer"
  [ "$answer" = 4 ] && break
  page_shows "^$guess $answer\$" "the answer $answer to $guess is not read on move $move"
  page_shows "^$guess $answer"$'\n''[1-6]{4}$' "no guess after the answer on move $move"
  [ "$(wc -l <<<"$page")" -eq $(( move + 1 )) ] || fail "move $(( move + 1 )) is not the board's line $(( move + 1 ))"
  announced "Ответ $answer. Ход $(( move + 1 )), догадка $(spaced "$(last_line)"). $(possible)"
  sleep 0.3
  sent=$(events_since "$from")
  count=$(ours "$(before_handover "$sent")" | grep -c . || true)
  (( count <= 5 )) || fail "the answer on move $move sent $count events of the game's own: $sent"
  if handed_over "$sent"; then
    shown_again_after_handover "$sent" \
      || fail "the answer on move $move moved the focus, and its announcement was not shown again after: $sent"
    pass "the answer on move $move moved the focus, then showed its announcement again"
  fi
  [ "$(from_announcement "$sent" | head -n 2)" = "$first_announced" ] \
    || fail "the answer on move $move did not send the announcement whole first: $sent"
  [ "$move" -gt 1 ] || pass "after one answer the page reads move 1 with its answer and move 2: ${page//$'\n'/ | }; the answer sent $count events of the game's own: $(ours "$sent" | paste -sd,)"
  (( move < 10 )) || fail "the code $code is not found by move 10"
done
page_shows 'Комбинация угадана\.$' "no green message when the code is found"
[ "$(sed -n "${move}p" <<<"$page")" = "$move $code 4" ] || fail "the found row reads $(sed -n "${move}p" <<<"$page")"
[ "$(read_bus colour "$move $code 4")" = "0,0,255" ] || fail "the move number is not blue"
colour=$(read_bus colour "Комбинация угадана."); [ "$colour" = "0,255,0" ] || fail "the message is not green but $colour"
announced "Ход $move, догадка $(spaced "$code"), ответ 4. Комбинация угадана."
[ "$(read_bus rows | tail -n 1)" = "Ход $move, догадка $(spaced "$code"), ответ 4" ] \
  || fail "the board's last row is '$(read_bus rows | tail -n 1)'"
sleep 0.3
after=$(from_announcement "$(events_since "$from")")
{ [ "$(head -n 2 <<<"$after")" = "$first_announced" ] && [ "$(grep -c '^focus: ' <<<"$after")" -eq 1 ] \
  && shown_again_after_handover "$after"; } \
  || fail "the found code was not announced first, then the focus moved once, then the announcement shown again: $after"
focus_on "Игра 2"
expect_buttons game2end 1000000001
runs_end "a Game 2 found"
pass "Game 2 found $code on move $move, every guess read from the bus; the announcement came before the one move of the focus, to Игра 2, and was shown again after it"
