#!/usr/bin/env bash
# Installs the game into a scratch prefix and checks what a desktop finds
# there: the launcher and the store entry pass their validators, the store
# entry reads in Russian as a store composes it and names its language and
# controls, and the binary and every icon they name are in place.
#
#   check_install.sh <build dir> <application id> <install component>
set -euo pipefail
build=$1
id=$2
component=$3

source "$(dirname "$0")/../../../tests/require_tools.sh"
require_tools desktop-file-validate appstreamcli

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --component "$component" --prefix "$prefix" >/dev/null

share=$prefix/share
desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
desktop-file-validate "$desktop"
appstreamcli validate --no-net --pedantic "$metainfo"

fail() { echo "$*"; exit 1; }
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$prefix/bin/$exec_name" ] || fail "Exec=$exec_name is not installed in bin/"
[ "$(sed -n 's/^Icon=//p' "$desktop")" = "$id" ] || fail "the launcher's icon is not named $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the store entry launches another id"
[ -f "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
for size in 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  [ "$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')" = "${size}x${size}" ] \
    || fail "the ${size}x${size} icon has another size"
done

# The store entry as a store reads it: composed into a catalog, it has a
# name, a summary short enough for a store's tile (35 characters) and a
# description in English and in Russian, and so have the notes of the
# release.
catalog=$prefix/catalog
appstreamcli compose --prefix=/ --origin quorlendix --result-root="$catalog" "$prefix" >/dev/null
composed=$(zcat "$catalog/share/swcatalog/xml/quorlendix.xml.gz")
for element in name summary description; do
  for language in "" ' xml:lang="ru"'; do
    grep -q "<$element$language>" <<<"$composed" || fail "the composed store entry has no <$element$language>"
  done
done
# The newest release, first in the list, has notes of its own in Russian.
sed -n '/<release /,/<\/release>/{p;/<\/release>/q}' <<<"$composed" | grep -q '<description xml:lang="ru">' \
  || fail "the newest release has no notes in Russian"
# A store lists the game's language and lets it be found by the controls it
# plays with.
grep -q '<lang[^>]*>ru</lang>' <<<"$composed" || fail "the composed store entry names no language ru"
for control in keyboard pointing; do
  sed -n '/<supports>/,/<\/supports>/p' <<<"$composed" | grep -q "<control>$control</control>" \
    || fail "the composed store entry does not say the game plays by $control"
done
while read -r summary; do
  (( $(LC_ALL=C.UTF-8 && echo "${#summary}") <= 35 )) || fail "the summary \"$summary\" is longer than 35 characters"
done < <(sed -n 's|.*<summary[^>]*>\(.*\)</summary>|\1|p' <<<"$composed")
echo "installed files of $id validate; the store entry reads in Russian"
