#!/usr/bin/env bash
# An install into a prefix that holds something already, a second install
# over it, then the uninstall: the prefix is left as it was, to the last
# directory and file, what was there before included; a second uninstall
# finds nothing to do. The build's own manifest, the player's, is not
# touched by the scratch installs.
#
#   check_uninstall.sh <build dir> <install component> <uninstall.cmake>
set -euo pipefail
build=$1 component=$2 uninstall=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
fingerprint() { find "$1" -printf '%y %m %P\n' | sort; }
manifest_state() { sha256sum "$build/install_manifest.txt" 2>/dev/null || echo "no manifest"; }

# What the player had: a launcher of another program beside ours, and an
# empty bin/, which is theirs and stays.
prefix=$work/home/.local
mkdir -p "$prefix/share/applications" "$prefix/bin"
echo "[Desktop Entry]" >"$prefix/share/applications/other.desktop"
before=$(fingerprint "$work/home")
player_manifest=$(manifest_state)

for _ in first second; do
  cmake --install "$build" --component "$component" --prefix "$prefix" >/dev/null
done
[ -x "$prefix/bin/quorlendix" ] || fail "the install put no game in $prefix/bin"
[ "$(manifest_state)" = "$player_manifest" ] || fail "the scratch install rewrote $build/install_manifest.txt"

cmake -DMANIFEST="$build/install_manifest_$component.txt" -DDIRECTORIES="$build/install_directories_$component.txt" \
  -P "$uninstall" >"$work/uninstall.log"
diff <(echo "$before") <(fingerprint "$work/home") || fail "the uninstall left the prefix otherwise than it was (< before, > after)"
echo "ok: install, install again, uninstall: $(grep -c 'Removing: .*[^/]$' "$work/uninstall.log") files and $(grep -c 'Removing: .*/$' "$work/uninstall.log") directories removed, the player's own left"

cmake -DMANIFEST="$build/install_manifest_$component.txt" -DDIRECTORIES="$build/install_directories_$component.txt" \
  -P "$uninstall" | grep -q "Nothing to uninstall" || fail "a second uninstall found something to do"
echo "ok: a second uninstall finds nothing to do"
