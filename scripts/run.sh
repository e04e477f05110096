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

echo "setting up: the Debian packages the build needs (log: build/run.log)"
"$top/scripts/setup.sh" >>"$log" 2>&1 || fail "set-up"
echo "configuring the build"
cmake -S "$top" -B "$top/build" >>"$log" 2>&1 || fail "configuring the build"
# A line for each long step, as the step says it with its count ("painting 120 textures, icons and title
# images", "drawing 330 preset thumbnails in 16 parts"); on a terminal also one progress line, redrawn:
# CMake's percentage while it compiles (at most 99% until the build has ended, as CMake reaches 100% for
# its targets while the last steps still run), then the parts of the thumbnails drawn.
# A terminal that cannot move the cursor (TERM dumb or unset) gets no redrawn line.
tty=false
[ -t 1 ] && [ -n "${TERM:-}" ] && [ "$TERM" != dumb ] && tty=true
progress() { if $tty; then printf '\r\033[K%s' "$1"; fi; }
echo "building the program and its modules"
if ! cmake --build "$top/build" --target vx_program -j"$(nproc)" 2>&1 | tee -a "$log" | {
  parts=0
  drawn=0
  while IFS= read -r line; do
    if [[ $line =~ ^\[\ *([0-9]+)%\] ]]; then
      [ "$parts" -eq 0 ] && progress "$(printf 'building: %3d%%' "$((BASH_REMATCH[1] < 99 ? BASH_REMATCH[1] : 99))")"
    elif [[ $line =~ ^(painting|drawing)\  ]]; then
      progress ""
      echo "$line"
      [[ $line =~ in\ ([0-9]+)\ parts$ ]] && parts=${BASH_REMATCH[1]}
    elif [[ $line =~ ^drew\ part\ [0-9]+\ of ]]; then
      drawn=$((drawn + 1))
      progress "$(printf 'drawing preset thumbnails: %d of %d parts drawn' "$drawn" "$parts")"
    fi
  done
  progress ""
}; then
  fail "the build"
fi
echo "building: done"
cd "$top"
exec "$top/build/vxhost" "$@"
