#!/usr/bin/env bash
# Sets up, builds the host program with its modules (not the tests) and runs it; arguments go to the
# program (none: the built-in default scene). Set-up and build output go to build/run.log.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$top/build"
log="$top/build/run.log"
: >"$log"

fail() {
  echo "$1 failed; the last lines of $log:" >&2
  tail -n 15 "$log" >&2
  exit 1
}

echo "setting up and building (log: build/run.log)"
"$top/scripts/setup.sh" >>"$log" 2>&1 || fail "set-up"
cmake -S "$top" -B "$top/build" >>"$log" 2>&1 || fail "configuring the build"
# One line of build progress: the percentage CMake reports, redrawn on a terminal.
if ! cmake --build "$top/build" --target vx_program -j"$(nproc)" 2>&1 | tee -a "$log" |
  while IFS= read -r line; do
    if [ -t 1 ] && [[ $line =~ ^\[\ *([0-9]+)%\] ]]; then printf '\rbuilding: %3d%%' "${BASH_REMATCH[1]}"; fi
  done; then
  [ -t 1 ] && printf '\n'
  fail "the build"
fi
[ -t 1 ] && printf '\rbuilding: done\n'
cd "$top"
exec "$top/build/vxhost" "$@"
