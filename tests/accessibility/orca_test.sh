#!/usr/bin/env bash
# Both games played by ear: the installed game with the real screen reader
# on the accessibility bus and a voice that takes as long as it speaks,
# pressed through real X input from the keyboard alone, and every score and
# guess taken from what the voice spoke, never from the screen or the bus:
# a Game 1 won, a Game 2 found for a code on paper and a Game 1 lost, at a
# waiting player's pace or a fluent one's (play_by_ear.py), under a Russian
# session or the C locale. Prints every utterance of each game. With
# QUORLENDIX_TRANSCRIPT set to a file, also plays the transcript's steps and
# writes the games there (play_by_ear.py --transcript).
#
#   orca_test.sh <game prefix> <application id> ru|c waiting|fluent
set -euo pipefail
prefix=$1 app_id=$2 language=$3 pace=$4
tools="Xvfb xdotool xwininfo espeak-ng localedef orca speech-dispatcher script pgrep"
source "$(dirname "$0")/a11y_session.sh"

use_locale "$language"
start_speech_server
start_orca
start_game
QUORLENDIX_VOICE_LOG=$voice QUORLENDIX_ORCA_LOG=$speech \
  "$python" "$here/play_by_ear.py" ${QUORLENDIX_TRANSCRIPT:+--transcript "$QUORLENDIX_TRANSCRIPT"} "$pace" game1-won game2:3621 game1-lost \
  || { kept=$(mktemp "${TMPDIR:-/tmp}/quorlendix-orca-XXXXXX.txt"); cp "$speech" "$kept"; fail "Orca's log: $kept"; }
pass "by ear, $language, $pace: a Game 1 won, a Game 2 found and a Game 1 lost, no result lost"
