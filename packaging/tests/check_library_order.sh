#!/usr/bin/env bash
# The game names Qt's libraries before the X and bus libraries its start-up
# looks at the desktop with. The dynamic linker looks each symbol up in the
# libraries in the order the program names them, so the X and bus libraries
# named first would be searched for each of the many thousand symbols Qt's
# own libraries bind as the game starts.
#
#   check_library_order.sh <game binary>
set -euo pipefail
game=$1
fail() { echo "FAIL: $*"; exit 1; }

mapfile -t needed < <(readelf -d "$game" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
last_qt=-1
first_look=${#needed[@]}
for i in "${!needed[@]}"; do
  case ${needed[$i]} in
    libQt6*) last_qt=$i ;;
    libxcb.so* | libdbus-1.so*) [ "$i" -lt "$first_look" ] && first_look=$i ;;
  esac
done
[ "$last_qt" -ge 0 ] || fail "$game names no Qt library: ${needed[*]}"
[ "$last_qt" -lt "$first_look" ] || fail "$game names an X or bus library before Qt's: ${needed[*]}"
echo "ok: $game names Qt's libraries first: ${needed[*]}"
