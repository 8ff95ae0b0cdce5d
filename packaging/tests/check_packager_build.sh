#!/usr/bin/env bash
# A distribution's build, as dh_auto_configure makes it: configured for /usr
# with no build type of its own and the game in /usr/games, the tests off,
# GoogleTest out of sight as on a machine with the play set alone; built,
# and installed stripped under DESTDIR. The benchmarks stay out although
# Google Benchmark is installed here. Then a configure with the tests on and
# no GoogleTest, which must stop and name the package that gives it.
#
#   check_packager_build.sh <source dir>
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
pass() { echo "ok: $*"; }
without_gtest=-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON

build=$work/obj
cmake -S "$source_dir" -B "$build" -G Ninja -DBUILD_TESTING=OFF "$without_gtest" \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_BINDIR=games >"$work/configure.log" 2>&1 \
  || { cat "$work/configure.log"; fail "the packager's configure fails"; }
grep -qx 'QUORLENDIX_BENCH:BOOL=OFF' "$build/CMakeCache.txt" || fail "the packager's build builds the benchmarks"
cmake --build "$build" >"$work/build.log" || { tail -n 30 "$work/build.log"; fail "the packager's build fails"; }
DESTDIR=$work/staging cmake --install "$build" --strip >/dev/null
game=$work/staging/usr/games/quorlendix
[ -x "$game" ] || fail "no usr/games/quorlendix under DESTDIR"
! readelf -S "$game" | grep -q '\.debug_' || fail "the installed game keeps its debug information"
bash "$source_dir/packaging/tests/check_library_order.sh" "$game"
for file in share/applications/org.quorlendix.Quorlendix.desktop share/metainfo/org.quorlendix.Quorlendix.metainfo.xml \
            share/man/man6/quorlendix.6; do
  [ -f "$work/staging/usr/$file" ] || fail "no usr/$file under DESTDIR"
done
pass "configured for /usr without GoogleTest, built without the benchmarks, installed stripped ($(stat -c %s "$game") bytes) under DESTDIR"

if cmake -S "$source_dir" -B "$work/with-tests" -G Ninja "$without_gtest" >"$work/tests.log" 2>&1; then
  fail "a configure with the tests on and no GoogleTest succeeds"
fi
grep -q 'libgtest-dev' "$work/tests.log" || { cat "$work/tests.log"; fail "the failed configure does not name libgtest-dev"; }
pass "with the tests on and no GoogleTest the configure stops and names libgtest-dev"
