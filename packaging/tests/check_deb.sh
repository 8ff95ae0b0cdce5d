#!/usr/bin/env bash
# The Debian package as a player gets it: built as `make deb` builds it (in a
# build directory of its own, so the build that runs this test is left as
# it was) under a umask that would keep everything private, packed a second
# time to the same bytes, built to the same bytes again from a build folder
# outside the tree and from a tree at a path with spaces, unpacked into a
# scratch folder without touching the machine's package database, its
# files, their modes and its control fields checked, passed through
# lintian, and the unpacked game started from its launcher's Exec line in
# an X server of its own, to its first paint and the rules of Game 1.
#
#   check_deb.sh <package build dir> <version> <application id> <x_session.sh>
set -euo pipefail
build=$1 version=$2 app_id=$3 x_session=$4
packaging=$(cd "$(dirname "$0")/.." && pwd)

tools="dpkg-deb dpkg-shlibdeps file lintian Xvfb xdotool xwininfo import convert"
# shellcheck source=../../tests/e2e/x_session.sh
source "$x_session"

(umask 077 && bash "$packaging/build-deb" "$build")
arch=$(dpkg --print-architecture)
deb=$build/quorlendix_${version}_$arch.deb
[ -f "$deb" ] || fail "no $(basename "$deb") in $build"
pass "$(basename "$deb") is built under umask 077"

# Packed again, seconds later: every time in it is the release's, not the
# clock's.
cp "$deb" "$work/first.deb"
bash "$packaging/build-deb" "$build" >/dev/null
cmp "$work/first.deb" "$deb" || fail "a second packing of the same build gives other bytes"
pass "a second packing gives the same bytes"

# ---- what the package holds ----
root=$work/root
dpkg-deb -x "$deb" "$root"

# The same bytes from a build folder outside the tree, and from a copy of
# the tree at a path with spaces in it, built in that copy: no path of the
# source or the build is written down in the package. The copy has no git
# to date the release by, so each build takes the first one's date.
source_dir=$(cd "$packaging/.." && pwd)
release=$(stat -c %Y "$root/usr/games/quorlendix")
copy="$work/a checkout/quorlendix"
mkdir -p "$copy"
tar -C "$source_dir" --exclude=./.git --exclude='./build*' -cf - . | tar -C "$copy" -xf -
built_elsewhere() {
  SOURCE_DATE_EPOCH=$release bash "$1/packaging/build-deb" "$2" >/dev/null
  cmp "$deb" "$2/$(basename "$deb")" || fail "the package built from $1 in $2 has other bytes"
}
built_elsewhere "$source_dir" "$work/build outside"
built_elsewhere "$copy" "$copy/build-deb"
pass "the same bytes from a build folder outside the tree and from a tree at a path with spaces"

expected=(
  usr/games/quorlendix
  "usr/share/applications/$app_id.desktop"
  usr/share/doc/quorlendix/changelog.gz
  usr/share/doc/quorlendix/copyright
  usr/share/icons/hicolor/{32x32,48x48,64x64,128x128,256x256}/apps/"$app_id.png"
  "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  usr/share/man/man6/quorlendix.6.gz
  "usr/share/metainfo/$app_id.metainfo.xml"
)
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . ! -type d -printf '%P\n' | sort) \
  || fail "the package holds other files than the game's (< missing, > not expected)"
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$app_id.desktop")
[ -x "$root/usr/games/${exec_line%% *}" ] || fail "the launcher starts $exec_line, which the package does not hold"
pass "the game, its launcher, store entry, icons, manual page, changelog and copyright file, nothing else"

# Every directory and file readable by all, whatever the umask of the build;
# only the game is a program. The control members too.
modes() { tar -tvf - | awk '{ print substr($1, 1, 10), $NF }'; }
unexpected=$(dpkg-deb --fsys-tarfile "$deb" | modes | grep -v -E \
  -e '^drwxr-xr-x .*/$' -e '^-rw-r--r-- ' -e '^-rwxr-xr-x \./usr/games/quorlendix$' || true)
[ -z "$unexpected" ] || fail "entries with other modes than 0755 for a directory, 0644 for a file: $unexpected"
unexpected=$(dpkg-deb --ctrl-tarfile "$deb" | modes | grep -v -E -e '^drwxr-xr-x \./$' -e '^-rw-r--r-- ' || true)
[ -z "$unexpected" ] || fail "control members with other modes than 0644: $unexpected"
pass "every directory 0755, every file 0644 but the game's 0755"

# The copyright file says what LICENSE says: the same holder, and the same
# permission text once its layout (one blank before each line, "." for an
# empty line) is taken off; a truly empty line would end the paragraph.
copyright=$root/usr/share/doc/quorlendix/copyright
licence=$packaging/../LICENSE
head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  || fail "the copyright file is not in the machine-readable format"
holder=$(sed -n 's/^Copyright (c) //p' "$licence")
grep -qx "Copyright: $holder" "$copyright" || fail "the copyright file names another holder than LICENSE ($holder)"
diff <(sed -n '/^Permission/,$p' "$licence") \
     <(sed -n '/^ Permission/,/^$/p' "$copyright" | sed 's/^ \.$//; t; s/^ \([^ ]\)/\1/; t; s/^/malformed: /') \
  || fail "the copyright file's licence text is not LICENSE's"
pass "the copyright file gives LICENSE's holder and text, as Expat (MIT)"

# ---- its control fields ----
field() { dpkg-deb -f "$deb" "$1"; }
declare -A pattern=(
  [Package]='quorlendix'
  [Version]="${version//./\\.}"
  [Architecture]="$arch"
  [Section]='games'
  [Priority]='optional'
  [Maintainer]='[^<>]+ <[^<>@ ]+@[^<>@ ]+\.[a-z]+>'
  [Installed-Size]='[0-9]+'
)
for name in "${!pattern[@]}"; do
  [[ "$(field "$name")" =~ ^${pattern[$name]}$ ]] || fail "$name is \"$(field "$name")\", not ${pattern[$name]}"
done
# The libraries come from dpkg-shlibdeps, each with the least version the
# binary needs; the fonts are named by hand. The Wayland platform, needed
# only where no X server is, is recommended.
depends=$(field Depends)
for dependency in 'libc6 (>= ' 'libstdc++6 (>= ' 'libqt6core6 (>= ' 'libqt6gui6 (>= ' 'libqt6widgets6 (>= ' \
                  'fonts-liberation'; do
  grep -qF -- ", $dependency" <<<", $depends" || fail "Depends lacks $dependency: $depends"
done
! grep -q 'qt6-wayland' <<<"$depends" || fail "Depends names qt6-wayland: $depends"
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends is \"$(field Recommends)\", not qt6-wayland"
description=$(field Description)
{ [ "$(wc -l <<<"$description")" -ge 2 ] && ! grep -q CMake <<<"$description"; } \
  || fail "no description of the game's own: $description"
zcat "$root/usr/share/doc/quorlendix/changelog.gz" | head -1 | grep -q "^quorlendix ($version) " \
  || fail "the changelog's last entry is not version $version"
pass "control fields: $(field Package) $(field Version) $(field Architecture), section $(field Section), depends on $depends, recommends $(field Recommends)"

# ---- lintian ----
# Its info and pedantic findings are shown; an error or a warning fails.
lintian --fail-on error,warning --display-info --pedantic "$deb" || fail "lintian finds errors or warnings"
pass "lintian: no error, no warning"

# ---- the unpacked game, started as its launcher starts it ----
PATH="$root/usr/games:$PATH" $exec_line &
game_pid=$!
await_window
await_first_paint
press game1
await "the rules of Game 1 do not show" 0 88 460 22 "$purple"
pass "the unpacked game paints its window and shows the rules of Game 1"
