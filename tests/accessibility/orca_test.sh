#!/usr/bin/env bash
# Both games played by ear: the installed game with the real screen reader
# on the accessibility bus, pressed through real X input, and every score
# and every guess taken from what Orca spoke, never from the screen or the
# bus. Each step passes when Orca speaks what a player must hear after it.
#
#   dbus-run-session -- orca_test.sh <game prefix> <model_lines> <application id>
set -euo pipefail
prefix=$1 model_lines=$2 app_id=$3
source "$(dirname "$0")/a11y_session.sh"

# What a player hears after an action: the first utterance after it that
# matches, or the test fails, keeping Orca's whole log.
hear() {
  heard "$1" "${3:-100}" && return 0
  echo "Orca spoke:"
  spoken
  kept=$(mktemp "${TMPDIR:-/tmp}/quorlendix-orca-XXXXXX.txt")
  cp "$speech" "$kept" && echo "Orca's log: $kept"
  fail "$2"
}
# The lines a screen shows as they stand in one utterance: joined by \n.
as_spoken() { shown | sed ':a;N;$!ba;s/\n/\\n/g'; }
# An utterance as a pattern that matches only itself.
literally() { sed 's/[][\.*^$+?(){}|]/\\&/g'; }
# Orca ends an utterance whose last character is a letter or a digit with a
# full stop, the pause it makes after it.
pause='\.?'
said=()  # every utterance the games were played by, for the log
keep() { said+=("$utterance"); }

start_speech_server
start_orca
start_game

# ---- the rules, spoken whole when a game's button shows them ----
for game in 1 2; do
  mark_speech
  press "game$game"
  rules=$("$model_lines" "rules$game" | as_spoken)
  hear "^$(literally <<<"$rules")\$" "Orca did not speak the rules of Game $game as the window holds them"
  pass "Orca speaks the rules of Game $game, all $(( $(grep -o '\\n' <<<"$rules" | wc -l) + 1 )) lines"
done

# ---- Game 1, won by ear ----
press game1  # its rules
mark_speech
press game1
hear '^Страница пуста\.$' "Orca did not say that a new Game 1 starts on an empty page"
keep
# Types a guess and waits for Orca to speak its row: the number of the
# guess when it won, the guess, its score and the message of an ended game;
# the score is left in $score.
type_guess() {
  local guess=$1 digit
  mark_speech
  for (( digit = 0; digit < 4; digit++ )); do press "${guess:digit:1}"; done
  hear "^([0-9]+ )?$guess( [\$*]+)?(\\\\n.*)?$pause\$" "Orca did not speak the row $guess with its score"
  keep
  score=$(sed -E 's/\\n.*//; s/^([0-9]+ )?[1-6]{4} ?//; s/^\.$//' <<<"$utterance")
}
# A digit, and the digit taken back, at a player's pace.
mark_speech
press 5
hear "^5$pause\$" "Orca did not speak the digit typed"
keep
mark_speech
press back
hear '^Страница пуста\.$' "Orca did not say that the row taken back left the page empty"
keep
win_game1
[ "$utterance" = "$guesses $guess \$\$\$\$\\nКомбинация угадана." ] \
  || fail "the win is spoken as '$utterance', not its number, its row and the green message"
pass "Game 1 won by ear on guess $guesses: ${history[*]}"
pass "  Orca spoke: $(printf '«%s» ' "${said[@]}")"

# ---- Game 1, lost: the blue message after the 51st guess ----
score='$$$$'
while [ "$score" = '$$$$' ]; do  # until the first guess is not the secret by chance
  press game1; press game1
  type_guess 1122
done
wrong=$(player wrong-digit "1122:$score")
mark_speech
# The first digit of guess 2 is clicked, which gives its button the focus;
# the other 199 digits of the 50 guesses are Space on it, as fast as X
# takes them.
press "$wrong"
xdotool key --delay 5 $(printf 'space %.0s' $(seq 199))
hear "^$wrong$wrong$wrong$wrong( [\$*]+)?\\\\nКомбинация НЕ угадана\.\$" "Orca did not speak the 51st row and the loss message" 300
pass "Orca speaks the last row and the loss message: «$utterance»"

# ---- Game 2, answered by ear for a code on paper ----
code=3621
said=()
press game2  # its rules
mark_speech
press game2
hear "^[1-6]{4}$pause\$" "Orca did not speak the computer's first guess"
keep
guess=${utterance%.}
for (( move = 1; ; move++ )); do
  answer=$(player places "$code" "$guess")
  mark_speech
  press "$answer"
  [ "$answer" = 4 ] && break
  hear "^$guess $answer\\\\n[1-6]{4}$pause\$" "Orca did not speak the answer $answer to $guess and the next guess on move $move"
  keep
  guess=${utterance##*\\n}
  guess=${guess%.}
  (( move < 10 )) || fail "the code $code is not found by move 10"
done
hear "^$move $code 4\\\\nКомбинация угадана\.\$" "Orca did not speak the found code with its move and the green message"
keep
pass "Game 2 found $code by ear on move $move"
pass "  Orca spoke: $(printf '«%s» ' "${said[@]}")"
