#!/usr/bin/env bash
# The game under the palettes players give their desktops, each set the way
# the desktop sets it, in the player's own configuration files: KDE's dark
# colours and a white-on-black scheme in kdeglobals (read by the toolkit's
# own KDE theme), GTK's dark Adwaita through the GTK platform theme, and
# qt6ct's dark scheme and a black-on-white one of its own; and the
# toolkit's light default. In each, real X input goes through both rules
# screens, a Game 2 to its found code and a Game 1 to its won and its lost
# end, and every text's ink is read back from the screen against the page
# around it: the design's colours exactly on the light default, a contrast
# of 4.5:1 or more on every other palette. Prints a line per palette per
# text with the contrast it measured.
#
#   palettes_in_x.sh <game> <game1_oracle>
set -euo pipefail
game=$1 oracle=$2

tools="Xvfb xdotool xwininfo import convert"
source "$(dirname "$0")/x_session.sh"

# ---- the palettes, as the desktops' own files set them ----
# Each writes into $config, the player's configuration folder, and names
# in $desktop the environment its desktop session gives programs.
kde_colours() {  # <face r,g,b> <text r,g,b>
  local group
  for group in Button Window View Tooltip; do
    printf '[Colors:%s]\nBackgroundNormal=%s\nForegroundNormal=%s\n\n' "$group" "$1" "$2"
  done
}
palette_light_default() { desktop=(); }
palette_kde_dark() {
  # The face and text of KDE's Breeze Dark scheme.
  kde_colours 49,54,59 239,240,241 >"$config/kdeglobals"
  desktop=(XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5)
}
palette_kde_white_on_black() {
  kde_colours 0,0,0 255,255,255 >"$config/kdeglobals"
  desktop=(XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5)
}
palette_gtk_dark() {
  mkdir -p "$config/gtk-3.0"
  printf '[Settings]\ngtk-theme-name=Adwaita\ngtk-application-prefer-dark-theme=1\n' >"$config/gtk-3.0/settings.ini"
  desktop=(XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=gtk3)
}
qt6ct_scheme() {  # <scheme file>
  mkdir -p "$config/qt6ct"
  printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' "$1" >"$config/qt6ct/qt6ct.conf"
  desktop=(QT_QPA_PLATFORMTHEME=qt6ct)
}
palette_qt6ct_dark() { qt6ct_scheme /usr/share/qt6ct/colors/darker.conf; }
palette_qt6ct_black_on_white() {
  # The roles in the toolkit's order: window text, button, light, midlight,
  # dark, mid, text, bright text, button text, base, window, shadow,
  # highlight, highlighted text, link, visited link, alternate base, none,
  # tooltip base, tooltip text, placeholder text.
  local colours="#ff000000, #ffffffff, #ffffffff, #ffe0e0e0, #ff808080, #ffa0a0a0, #ff000000, #ffffffff,\
 #ff000000, #ffffffff, #ffffffff, #ff000000, #ff000000, #ffffffff, #ff0000ee, #ff551a8b, #fff0f0f0,\
 #ff000000, #ffffffff, #ff000000, #ff595959"
  printf '[ColorScheme]\nactive_colors=%s\ndisabled_colors=%s\ninactive_colors=%s\n' \
    "$colours" "$colours" "$colours" >"$config/high-contrast.conf"
  qt6ct_scheme "$config/high-contrast.conf"
}

# ---- reading a text's contrast off the screen ----
# The two commonest colours of a rectangle of the last screenshot, the
# commonest first: on a rectangle around a text, its page and its ink.
page_and_ink() {
  convert "$work/shot.png" -crop "$3x$4+$1+$2" +repage -alpha off -format %c histogram:info:- | sort -rn \
    | grep -o '#[0-9A-F]\{6\}' | head -2 | paste -sd ' '
}
# The pixels of the page's face in a rectangle (x y w h); the shared count
# cannot count white, which a high-contrast page can be.
page_pixels() {
  convert "$work/shot.png" -crop "$3x$4+$1+$2" +repage -alpha off -format %c histogram:info:- \
    | awk -v face="$face" '$3 == face { n = $1 + 0 } END { print n + 0 }'
}
# Relative luminances and their contrast, (lighter + 0.05) / (darker + 0.05).
contrast() {
  awk -v a="$(channels "$1")" -v b="$(channels "$2")" '
    function lin(c) { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4 }
    function lum(rgb,  v) { split(rgb, v, " "); return 0.2126 * lin(v[1]) + 0.7152 * lin(v[2]) + 0.0722 * lin(v[3]) }
    BEGIN { x = lum(a); y = lum(b); if (x < y) { t = x; x = y; y = t }; printf "%.2f\n", (x + 0.05) / (y + 0.05) }'
}
channels() { echo "$(( 16#${1:1:2} )) $(( 16#${1:3:2} )) $(( 16#${1:5:2} ))"; }
# Measures a text in a rectangle (what x y w h) and prints its contrast; on
# the light default its ink must be the design's colour (the sixth word).
measure() {
  local what=$1 design=${6:-} page ink ratio
  read -r page ink < <(page_and_ink "$2" "$3" "$4" "$5")
  [ "$page" = "$face" ] || fail "$what: the page around it is $page, not $face"
  [ -n "$ink" ] || fail "$what: no ink"
  ratio=$(contrast "$ink" "$page")
  echo "$case_name: $what: $ratio:1 ($ink on $page)"
  if [ "$case_name" = light_default ]; then
    [ "$ink" = "$design" ] || fail "$what in $ink, not the design's $design"
  else
    awk -v r="$ratio" 'BEGIN { exit !(r >= 4.5) }' || fail "$what stands at $ratio:1"
  fi
}

# With QUORLENDIX_E2E_SHOTS naming a folder, each screen read is kept there
# as <palette>-<screen>.png, for a person to look at.
keep_shot() {
  [ -z "${QUORLENDIX_E2E_SHOTS:-}" ] || cp "$work/shot.png" "$QUORLENDIX_E2E_SHOTS/$case_name-$1.png"
}

# ---- waiting for the screen, whatever its colours ----
# Until a rectangle holds a pixel that is not the page.
await_ink() {
  local what=$1
  for _ in $(seq 60); do
    shot
    [ "$(page_pixels "$2" "$3" "$4" "$5")" -lt $(( $4 * $5 )) ] && return 0
    sleep 0.1
  done
  fail "$what"
}
# Until the page has the palette's face and the buttons are drawn on it.
await_palette_paint() {
  for _ in $(seq 100); do
    shot
    [ "$(colour_at 300 300)" = "$face" ] && [ "$(colour_at 455 480)" = "$face" ] \
      && [ "$(page_pixels 0 0 460 45)" -lt $(( 460 * 45 )) ] && return 0
    sleep 0.1
  done
  fail "the page was never painted in $face (it shows $(colour_at 300 300))"
}

# ---- the screens, through real X input ----
read_rules() {
  press game1
  await_ink "the rules of Game 1 do not show" 0 88 460 22
  measure "rules of Game 1" 0 88 460 352 "$purple"
  keep_shot rules1
  press game2
  await_ink "the rules of Game 2 do not show" 0 88 460 22
  sleep 0.2 && shot
  measure "rules of Game 2" 0 88 460 352 "$purple"
  keep_shot rules2
}
# From the rules of Game 2: counts 1, 1, 1, 0, 0 send the code to the
# four-different-digits solver, whose answers 0, 0, 0 leave only "4" on
# move 9.
read_found_code() {
  local answers=(1 1 1 0 0 0 0 0) move
  press game2
  await_ink "no first probe" "$(px 1900)" "$(row_y 1)" 100 37
  for (( move = 1; move <= ${#answers[@]}; move++ )); do
    press "${answers[move - 1]}"
    await_ink "no guess on move $(( move + 1 ))" "$(px 1900)" "$(row_y $(( move + 1 )))" 100 37
  done
  press 4
  await_ink "no message of the found code" "$(px 1900)" "$(px 6850)" 300 22
  measure "Game 2 guess" "$(px 1900)" "$(row_y 1)" 100 37 "$text"
  measure "Game 2 number of the solving move" "$(px 1050)" "$(row_y 9)" 40 37 "$blue"
  measure "Game 2 found code message" "$(px 1900)" "$(px 6850)" 300 22 "$green"
  keep_shot game2-found
}
# A Game 1 broken by real input: each row's score read off the screen, one
# '$' or '*' a cell of 11 pixels after the guess and its blank, a '$' the
# mark that reaches into the lower part of its cell; the next guess is the
# first code that gives every score so far.
row_marks() {  # <y>
  local mark x marks=""
  for (( mark = 0; mark < 4; mark++ )); do
    x=$(( $(px 700) + (5 + mark) * 11 + 2 ))  # the middle 7 pixels, clear of the marks beside
    (( $(page_pixels "$x" "$(( $1 + 2 ))" 7 18) < 7 * 18 )) || break
    (( $(page_pixels "$x" "$(( $1 + 13 ))" 7 5) < 7 * 5 )) && marks+='$' || marks+='*'
  done
  echo "$marks"
}
read_won_game1() {
  local guess row y scored=() marks
  press game1
  await_ink "the rules of Game 1 do not show" 0 88 460 22
  click_page
  sleep 0.3
  for (( row = 1; row <= 17; row++ )); do
    guess=$("$oracle" "${scored[@]}") || fail "no code gives the scores read: ${scored[*]}"
    press "${guess:0:1}"; press "${guess:1:1}"; press "${guess:2:1}"; press "${guess:3:1}"
    y=$(px $(( 900 + 340 * (row - 1) )))
    await_ink "no scored row $row" $(( $(px 700) + 33 )) "$y" 11 22
    sleep 0.2 && shot
    marks=$(row_marks "$y")
    scored+=("$guess:$marks")
    if [ "$marks" = '$$$$' ]; then
      await_ink "no message of the won game" "$(px 1900)" "$(px 6850)" 300 22
      measure "Game 1 solved row" "$(px 700)" "$y" 100 22 "$red"
      measure "Game 1 number of the solving guess" "$(px 340)" "$y" 20 22 "$blue"
      measure "Game 1 won message" "$(px 1900)" "$(px 6850)" 300 22 "$green"
      keep_shot game1-won
      return 0
    fi
  done
  fail "the secret was not found in 17 guesses: ${scored[*]}"
}
# A Game 1 of 51 guesses of one code; a secret that is that code itself
# ends the game won, and the next game guesses another.
read_lost_game1() {
  local digit row
  for digit in 1 2; do
    press game1
    await_ink "the rules of Game 1 do not show" 0 88 460 22
    click_page
    sleep 0.3
    for (( row = 1; row <= 51; row++ )); do
      press "$digit"; press "$digit"; press "$digit"; press "$digit"
      if (( row == 1 )); then
        await_ink "no first row" $(( $(px 700) + 33 )) "$(px 900)" 11 22
        sleep 0.2 && shot
        [ "$(row_marks "$(px 900)")" != '$$$$' ] || continue 2
      fi
    done
    await_ink "no message of the lost game" "$(px 1700)" "$(px 6850)" 300 22
    measure "Game 1 guess" "$(px 700)" "$(px 900)" 100 22 "$text"
    measure "Game 1 lost message" "$(px 1700)" "$(px 6850)" 300 22 "$blue"
    keep_shot game1-lost
    return 0
  done
  fail "both 1111 and 2222 were the secret"
}

# ---- every palette ----
# name, the face its page must show, and the function that sets it.
while read -r case_name face setting; do
  config=$work/$case_name/config
  mkdir -p "$config" "$work/$case_name/system"
  "$setting"
  env -u XDG_CURRENT_DESKTOP -u KDE_SESSION_VERSION -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE -u GTK_THEME \
    XDG_CONFIG_HOME="$config" XDG_CONFIG_DIRS="$work/$case_name/system" "${desktop[@]}" "$game" \
    >"$work/$case_name/game.log" 2>&1 &
  game_pid=$!
  await_window
  await_palette_paint
  pass "the page shows the palette's face $face"
  read_rules
  read_found_code
  read_won_game1
  read_lost_game1
  stop "$game_pid"
  game_pid=""
  pass "every text measured"
done <<'EOF'
light_default #EFEFEF palette_light_default
kde_dark #31363B palette_kde_dark
gtk_dark #323232 palette_gtk_dark
qt6ct_dark #424245 palette_qt6ct_dark
kde_white_on_black #000000 palette_kde_white_on_black
qt6ct_black_on_white #FFFFFF palette_qt6ct_black_on_white
EOF
