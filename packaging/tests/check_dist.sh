#!/usr/bin/env bash
# The source tarball as `make dist` makes it: named by the version, one top
# folder of that name, exactly the files the commit holds (no build
# directory, nothing untracked), readable by all, every time the commit's;
# made twice, the same bytes.
#
#   check_dist.sh <source dir> <version>
set -euo pipefail
source_dir=$1 version=$2
name=quorlendix-$version

source "$source_dir/tests/require_tools.sh"
require_tools git xz

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# make-dist's note on changes not committed is no fault; its errors are shown.
make_dist() {
  bash "$source_dir/packaging/make-dist" "$1" >/dev/null 2>"$work/make-dist.log" \
    || { cat "$work/make-dist.log"; fail "make-dist failed"; }
}

mkdir "$work/first" "$work/second"
make_dist "$work/first"
sleep 1
make_dist "$work/second"
tarball=$work/first/$name.tar.xz
[ -f "$tarball" ] || fail "make-dist made no $name.tar.xz"
cmp "$tarball" "$work/second/$name.tar.xz" || fail "two tarballs of one commit differ"
echo "ok: $name.tar.xz, $(stat -c %s "$tarball") bytes, the same twice"

committed() { git -C "$source_dir" ls-tree -r --name-only HEAD; }
diff <(committed | sed "s|^|$name/|" | sort) \
     <(tar -tJf "$tarball" | grep -v '/$' | sort) \
  || fail "the tarball holds other files than the commit (< only in git, > only in the tarball)"
echo "ok: the $(committed | wc -l) files of the commit under $name/, nothing else"

commit_time=$(git -C "$source_dir" log -1 --format=%ct)
tar -xJf "$tarball" -C "$work"
while read -r path; do
  [ "$(stat -c %Y "$work/$path")" = "$commit_time" ] || fail "$path is not dated to the commit"
  mode=$(stat -c %a "$work/$path")
  if [ -d "$work/$path" ]; then
    [ "$mode" = 755 ] || fail "the folder $path has mode $mode"
  else
    [ "$mode" = 644 ] || [ "$mode" = 755 ] || fail "$path has mode $mode"
  fi
done < <(tar -tJf "$tarball")
echo "ok: every file and folder dated to the commit, 0644 or 0755"
