#!/usr/bin/env bash
# Checks that the hot layout list (cmake/hot_functions.txt) still names the code: at least 90% of its names
# must be functions of the programs it was made from. Renamed or removed functions fall out of the layout
# unnoticed (the link passes over names it does not find), so the list is made again when this fails.
# Usage: check-hot-layout.sh BUILD_DIR
set -euo pipefail
export LC_ALL=C  # sort and comm compare bytes alike
top=$(cd "$(dirname "$0")/.." && pwd)
build=$1
list="$top/cmake/hot_functions.txt"
defined=$(mktemp)
trap 'rm -f "$defined"' EXIT
nm --defined-only "$build/vx_bench" "$build/libhost_runtime.so" | awk 'NF >= 3 { print $3 }' | sort -u >"$defined"
total=$(sort -u "$list" | wc -l)
missing=$(sort -u "$list" | comm -23 - "$defined" | wc -l)
echo "$((total - missing)) of $total functions of the hot layout list are in the code"
if [ $((missing * 10)) -gt "$total" ]; then
  echo "the hot layout list is out of date: run scripts/hot-layout.sh" >&2
  exit 1
fi
