#!/usr/bin/env bash
# Cross-builds the suite for another target from a clean clone of this repository's committed state, and
# runs its tests there under emulation, printing the test runner's summary:
#   scripts/cross-test.sh windows [--whole]   64-bit Windows (mingw-w64), tests under Wine
# By default the tests that portability can break run; --whole runs every test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
case "${1:-}" in
  windows) shift; exec "$top/scripts/cross/windows.sh" "$@" ;;
  *) echo "usage: $0 windows [--whole]" >&2; exit 2 ;;
esac
