#!/usr/bin/env bash
# What the accessibility tiers share, on top of the X server of
# tests/e2e/x_session.sh: the accessibility bus of a desktop session, a home
# of the run's own for the screen reader and the speech server, the game as
# installed, and Orca with what it spoke. Sourced with $prefix set to where
# the game is installed and $app_id to its application id.

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../require_tools.sh"
require_tools dbus-run-session dbus-send
# A session bus of the run's own, which ends with it: the script that
# sources this one starts again under dbus-run-session, with its arguments.
if [ -z "${QUORLENDIX_OWN_BUS:-}" ]; then
  QUORLENDIX_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$here/../e2e/x_session.sh"
[ -x "$a11y_launcher" ] || skip "missing $a11y_launcher (scripts/install-deps installs it)"

# Debian's Python, which has the bus client (pyatspi), whatever python3 is first on PATH.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || skip "missing pyatspi (scripts/install-deps installs it)"
read_bus() { "$python" "$here/read_bus.py" "$@"; }
player() { "$python" "$here/player.py" "$@"; }
# The lines a screen shows, from the texts it prints: without the blanks at
# their ends, the empty ones left out.
shown() { sed 's/ *$//' | grep -v '^$' || true; }
# Game 1 played to the win as a player reasons, each guess agreeing with
# every score so far: the tier's type_guess types a guess and leaves its
# score in $score. Leaves the winning $guess, its number in $guesses and the
# guesses with their scores in $history.
win_game1() {
  history=()
  for (( guesses = 1; ; guesses++ )); do
    guess=$(player next "${history[@]}")
    type_guess "$guess"
    history+=("$guess:$score")
    [ "$score" = '$$$$' ] && break
    (( guesses < 10 )) || fail "no win after ten guesses: ${history[*]}"
  done
}

# Orca and the speech server keep their settings, sockets and logs under
# these, so that runs side by side share nothing.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
  XDG_CACHE_HOME=$work/home/.cache LANG=C.UTF-8
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"

bus_pid="" speech_pid="" orca_pid="" decoy_pid=""
stop_accessibility() {
  [ -n "$orca_pid" ] && stop "$orca_pid"
  [ -n "$decoy_pid" ] && stop "$decoy_pid"
  [ -n "$game_pid" ] && stop "$game_pid" && game_pid=""
  [ -n "$speech_pid" ] && stop "$speech_pid"
  [ -n "$bus_pid" ] && stop "$bus_pid"
  return 0
}
trap 'stop_accessibility; cleanup' EXIT

# ---- the accessibility bus, as a desktop session starts it ----
"$a11y_launcher" --launch-immediately >"$work/a11y-bus.log" 2>&1 &
bus_pid=$!
a11y_bus() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "$@"; }
# Asked for by name before it owns it, the session bus would start a second
# one; so the test waits until it does.
for _ in $(seq 100); do
  bus_owned && break
  kill -0 "$bus_pid" 2>/dev/null || { cat "$work/a11y-bus.log"; fail "the accessibility bus did not start"; }
  sleep 0.1
done
bus_owned || fail "the accessibility bus never took its name"
# What a desktop's accessibility switch does, and a screen reader on its start.
enable_accessibility() {
  a11y_bus org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
}

# ---- the game as installed in $prefix, started from its launcher's Exec line ----
start_game() {
  local exec_line
  exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/applications/$app_id.desktop")
  # Its own messages (the toolkit's, about the bus) go to a log of the run.
  PATH="$prefix/bin:$PATH" $exec_line >"$work/game.log" 2>&1 &
  game_pid=$!
  await_window
  # No window manager gives the window the keyboard; a player's click would.
  xdotool windowfocus --sync "$window"
  read_bus wait || fail "the game's window is not on the accessibility bus"
}

# ---- the speech server, with a voice that takes as long as it speaks ----
# Orca hands every utterance to it. The machine has no sound, so the server
# writes to the null sound device, and its voice is timed_voice.py: it
# takes as long as espeak-ng would to say the utterance, in the language
# Orca asked for, and writes down to $voice each utterance it began,
# finished or was cut off in.
voice=$work/voice.log
# The speech server's system-wide settings: which signs a stock desktop's
# server names in words, and from which of its dictionaries.
system_speech_settings=/etc/speech-dispatcher/speechd.conf
export QUORLENDIX_SPEECH_SETTINGS=$system_speech_settings
start_speech_server() {
  mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules"
  cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
AudioOutputMethod "alsa"
AudioALSADevice "default"
AddModule "timed" "sd_generic" "timed.conf"
DefaultModule timed
EOF
  grep '^ *Symbols' "$system_speech_settings" >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" \
    || fail "no symbol settings in $system_speech_settings to speak with"
  # One utterance of Orca's is one of the voice's: the module cuts none at
  # its full stops. The voice's path is quoted, as a checkout's may hold a
  # space.
  cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/timed.conf" <<EOF
GenericExecuteSynth "printf %s \\'\$DATA\\' | $python \\'$here/timed_voice.py\\' \$LANGUAGE \$RATE"
GenericDelimiters "~"
GenericMaxChunkLength 100000
GenericLanguage "ru" "ru" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "ru" "MALE1" "ru"
AddVoice "en" "MALE1" "en"
EOF
  printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"
  QUORLENDIX_VOICE_LOG=$voice speech-dispatcher --run-single --timeout 0 >"$work/speech-dispatcher.log" 2>&1 &
  speech_pid=$!
  for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && return 0
    kill -0 "$speech_pid" 2>/dev/null || break
    sleep 0.1
  done
  cat "$work/speech-dispatcher.log"
  fail "the speech server did not start"
}

# ---- the player's language ----
# ru: the whole session in Russian, as a Russian desktop runs it; the
# locale is made in the run's own folder where the machine has not made it.
# c: the C locale, with Orca's voice set to Russian, as the game's
# documentation tells a player whose desktop is not Russian to set it.
orca_voice_language=""
use_locale() {
  case $1 in
    ru)
      if ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf-\?8'; then
        mkdir -p "$work/locale"
        localedef -i ru_RU -f UTF-8 "$work/locale/ru_RU.UTF-8" || fail "no Russian locale, and localedef made none"
        export LOCPATH=$work/locale
      fi
      export LANG=ru_RU.UTF-8
      ;;
    c)
      export LANG=C.UTF-8
      orca_voice_language=ru
      ;;
    *) fail "no locale $1: ru or c" ;;
  esac
}

# ---- Orca, and what it spoke ----
# Orca writes its debug file through a buffer that fills long after an
# utterance; its standard output on a terminal of its own (script(1)) is
# written line by line instead, so the test follows each utterance as Orca
# speaks it. The tier's customisations (orca-customizations.py) add every
# stop of speech with its cause and every announcement Orca saves.
speech=$work/orca-debug.txt
# Orca will not start beside another Orca of its user, which it looks for
# with `pgrep -u <user> -x orca` (and with --replace, which the tier never
# gives, it would kill them all): the screen reader of the person at the
# desktop, or the Orca of a test run in another checkout. The tier's Orca
# runs in a session of its own, the one script(1) starts for its terminal,
# and the pgrep first on its PATH looks in that session alone: it sees no
# other Orca. Unlike a process namespace, this needs no privilege, so it
# holds in a chroot, in a container that refuses namespaces and for any
# user.
own_session_bin=$work/orca-session-bin
confine_orca_to_its_session() {
  script --quiet --return --command true /dev/null </dev/null >/dev/null 2>&1 \
    || skip "Orca needs a session of its own, and script could not open a terminal for one (no /dev/pts?)"
  mkdir -p "$own_session_bin"
  printf '#!/bin/sh\nexec %s --session 0 "$@"\n' "$(command -v pgrep)" >"$own_session_bin/pgrep"
  chmod +x "$own_session_bin/pgrep"
}
# Another Orca of the user's while the tier's starts: a program named orca
# that only waits, so the run shows that the tier's Orca does not see it.
start_decoy_orca() {
  mkdir -p "$work/decoy"
  cp "$(command -v sleep)" "$work/decoy/orca"
  "$work/decoy/orca" 60 &
  decoy_pid=$!
}
# A practised player's settings: Orca's fastest rate; keys for Orca's
# notification history, whose commands have none of their own until a
# player gives them one: Insert+N for "repeat last notification", Insert+P
# for the previous one and Insert+L for the list of them; and the voice in
# $orca_voice_language where that is set. The rest as Orca comes. (365 and
# 256 are Orca's masks of the modifiers it reads and of its own Insert.)
write_orca_settings() {
  local family='{}'
  [ -n "$orca_voice_language" ] && family="{\"lang\": \"$orca_voice_language\"}"
  cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<EOF
{"general": {}, "pronunciations": {}, "keybindings": {},
 "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {},
   "keybindings": {"repeatLastNotificationMessageHandler": [["n", "365", "256", "1"]],
                   "repeatPreviousNotificationMessageHandler": [["p", "365", "256", "1"]],
                   "enableNotificationMessageListModeHandler": [["l", "365", "256", "1"]]},
   "voices": {"default": {"rate": 99, "family": $family}, "uppercase": {"average-pitch": 7.0},
              "hyperlink": {}, "system": {}}}}}
EOF
}
start_orca() {
  confine_orca_to_its_session
  mkdir -p "$XDG_DATA_HOME/orca"
  cp "$here/orca-customizations.py" "$XDG_DATA_HOME/orca/"
  write_orca_settings
  start_decoy_orca
  PATH="$own_session_bin:$PATH" script --quiet --flush --return --command "orca --debug-file=/dev/stdout" \
    "$speech" </dev/null >/dev/null 2>&1 &
  orca_pid=$!
  for _ in $(seq 300); do
    # Up, and done saying so.
    if grep -q 'ORCA: Initialized' "$speech" 2>/dev/null && grep -q '^end' "$voice" 2>/dev/null; then
      stop "$decoy_pid"
      decoy_pid=""
      return 0
    fi
    kill -0 "$orca_pid" 2>/dev/null || { tail -5 "$speech"; fail "Orca ended as it started"; }
    sleep 0.1
  done
  fail "Orca did not start"
}
