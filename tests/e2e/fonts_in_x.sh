#!/usr/bin/env bash
# The page in one installed font set: a font configuration of the test's
# own lists only the given font files, so the game finds nothing else. The
# game is driven by real input through both rules screens, a lost Game 1
# (all 51 rows) and a Game 2 to its green message, and each screen is read
# from its pixels: every text's ink lies inside the page, none touches the
# page's last column or row, each line's ink is apart from the next line's,
# and no row of Game 2 is cut short by the row printed below it.
#
# Where QUORLENDIX_FONT_SHOTS names a folder, the four screenshots are kept
# there, to be looked at.
#
#   fonts_in_x.sh <game> <case name> <font file>...
set -euo pipefail
game=$1 case_name=$2
shift 2
shots=${QUORLENDIX_FONT_SHOTS:-}

tools="Xvfb xdotool xwininfo import convert"
source "$(dirname "$0")/x_session.sh"

mkdir "$work/fonts"
for file in "$@"; do
  [ -f "$file" ] || fail "missing $file (scripts/install-deps installs it)"
  ln -s "$file" "$work/fonts/"
done
printf '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig><dir>%s</dir><cachedir>%s</cachedir></fontconfig>\n' \
  "$work/fonts" "$work/font-cache" >"$work/fonts.conf"
export FONTCONFIG_FILE=$work/fonts.conf

"$game" &
game_pid=$!
await_window
await_first_paint

# ---- the ink of a screenshot ----
# The page below the buttons, in client pixels.
page_top=42 page_width=460 page_height=486
# The rows (with "rows") or columns (with "columns") of a rectangle of the
# last screenshot that hold ink, any pixel not of the page's colour: x y w h.
ink_lines() {
  local along=$1 x=$2 y=$3 w=$4 h=$5 size offset
  if [ "$along" = rows ]; then size="1x$h!" offset=$y; else size="${w}x1!" offset=$x; fi
  convert "$work/shot.png" -crop "${w}x${h}+$x+$y" +repage -alpha off -fill white +opaque "$face" \
    -fill black -opaque "$face" -colorspace gray -scale "$size" -depth 16 txt:- \
    | awk -F'[,:]' -v along="$along" -v offset="$offset" \
        'NR > 1 && $0 !~ /gray\(0\)/ { print (along == "rows" ? $2 : $1) + offset }'
}
# Runs of consecutive numbers, one "first-last" a run: the lines of text
# where the numbers are rows holding ink. A run at most a third as tall as
# the tallest is an accent (the breve of «й»), which joins the line below.
runs() {
  awk 'BEGIN { n = 0 } NR == 1 { s = $1 } NR > 1 && $1 != p + 1 { first[n] = s; last[n++] = p; s = $1 } { p = $1 }
       END {
         if (!NR) exit
         first[n] = s; last[n++] = p
         for (i = 0; i < n; i++) if (last[i] - first[i] + 1 > tallest) tallest = last[i] - first[i] + 1
         for (i = 0; i < n; i++) {
           if (i + 1 < n && 3 * (last[i] - first[i] + 1) <= tallest) { first[i + 1] = first[i]; continue }
           print first[i] "-" last[i]
         }
       }'
}
# Checks the screen in the last screenshot: its texts' ink inside the page
# and off its last column and row, and $2 lines of ink, each apart from the
# next. Leaves the lines in $bands.
check_screen() {
  local screen=$1 lines=$2 right bottom
  mapfile -t bands < <(ink_lines rows 0 "$page_top" "$page_width" $(( page_height - page_top )) | runs)
  right=$(ink_lines columns 0 "$page_top" "$page_width" $(( page_height - page_top )) | tail -1)
  bottom=${bands[-1]#*-}
  echo "$case_name: $screen: ${#bands[@]} lines of ink (rows ${bands[*]}), rightmost ink at x $right, lowest at y $bottom"
  (( right < page_width - 1 )) || fail "$screen: text runs into the page's right edge (ink at x $right)"
  (( bottom < page_height - 1 )) || fail "$screen: text runs into the page's bottom edge (ink at y $bottom)"
  (( ${#bands[@]} == lines )) \
    || fail "$screen: $lines lines of text should stand apart, ${#bands[@]} lines of ink do"
  pass "$screen: every text inside the page, $lines lines apart"
}
keep_shot() { [ -z "$shots" ] || cp "$work/shot.png" "$shots/$case_name-$1.png"; }
# Waits for the page to change from the last screenshot and to show a colour.
await_new_screen() {
  local what=$1 colour=$2 before
  before=$(convert "$work/shot.png" -format '%#' info:)
  for _ in $(seq 60); do
    shot
    [ "$(convert "$work/shot.png" -format '%#' info:)" != "$before" ] \
      && [ "$(count 0 "$page_top" "$page_width" $(( page_height - page_top )) "$colour")" -gt 0 ] && return 0
    sleep 0.1
  done
  fail "$what"
}

# ---- both rules screens: twelve and eleven lines, the credit last ----
press game1
await_new_screen "the rules of Game 1 do not show" "$purple"
sleep 0.2 && shot
check_screen "rules of Game 1" 12
keep_shot rules1
press game2
await_new_screen "the rules of Game 2 do not show" "$purple"
sleep 0.2 && shot
check_screen "rules of Game 2" 11
keep_shot rules2

# ---- a lost Game 1: 51 rows of 17 in each column, and the blue message ----
# Fifty-one different codes, from a start that a new try moves on: a secret
# among them wins the game early, and a game won is played again.
code() { local n=$1 i digits=""; for (( i = 0; i < 4; i++ )); do digits+=$(( n % 6 + 1 )); n=$(( n / 6 )); done; echo "$digits"; }
lost=""
for try in 0 1 2; do
  press game1
  press game1
  for (( guess = 0; guess < 51; guess++ )); do
    digits=$(code $(( (guess * 25 + try * 7) % 1296 )))
    for (( i = 0; i < 4; i++ )); do press "${digits:i:1}"; done
  done
  await "Game 1 did not end" 0 $(( 6850 / 15 )) "$page_width" 22 "$blue" "$green"
  sleep 0.2 && shot
  if [ "$(count 0 $(( 6850 / 15 )) "$page_width" 22 "$blue")" -gt 0 ]; then lost=yes; break; fi
done
[ -n "$lost" ] || fail "three Games 1 in a row were won before their 51st row"
check_screen "lost Game 1" 18
keep_shot game1

# ---- a Game 2 to its end: nine moves and the green message ----
play_game2_to_found_code
sleep 0.2 && shot
check_screen "Game 2 found" 10
keep_shot game2
# The row below cuts off a row whose ink runs past its own line: every row
# is as tall as the last, which has none below it.
heights=()
for band in "${bands[@]:0:9}"; do heights+=($(( ${band#*-} - ${band%-*} + 1 ))); done
echo "$case_name: Game 2's rows are ${heights[*]} pixels tall"
for height in "${heights[@]}"; do
  (( height + 1 >= heights[-1] )) || fail "Game 2: a row cut to $height pixels by the row below; the last is ${heights[-1]}"
done
pass "Game 2: no row cut by the next"
