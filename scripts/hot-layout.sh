#!/usr/bin/env bash
# Writes cmake/hot_functions.txt, the order in which the link lays out the functions that run: those of a
# program's start first, then those of each generator's build (rock, flowers, scatter, tree), each function
# once, where it first runs; then those that run only where the processor has four lanes and not eight.
# The link places them side by side ahead of all other code (see "hot layout" in CMakeLists.txt), so that
# a build pages in a few blocks of code instead of a block here and there across the whole program. A name
# the code no longer has is passed over, so a stale list costs speed and memory, never a result; the test
# HotLayoutListIsCurrent fails once a tenth of the names are gone. Run on a processor with eight lanes.
# Needs gdb and a build (default: build/).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
bench="$build/vx_bench"
[ -x "$bench" ] || { echo "no benchmark program at $bench: build the target vx_bench first" >&2; exit 1; }
command -v gdb >/dev/null || { echo "gdb is needed: apt-get install gdb" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One benchmark filter a group; the first matches no case, so it records the start and the exit alone.
groups=(
  'no case'
  'BM_RockBuild/1$'
  'BM_FlowerPreset/1$|BM_FlowerBed/100'
  'BM_ScatterThousandOnGrid'
  'BM_TreeBuildGeometryDefaultTree'
)
trace() {  # trace OUT LANES FILTER
  echo "recording at $2 lanes: $3" >&2
  VX_LANES_AT_MOST=$2 HOT_BUILD="$build" HOT_OUT="$1" gdb -q -batch -x "$top/scripts/hot-layout-trace.py" \
    --args "$bench" --benchmark_filter="$3" --benchmark_min_time=0.001 >"$work/gdb.log" 2>&1 ||
    { tail -n 20 "$work/gdb.log" >&2; exit 1; }
}
for lanes in 8 4; do
  for i in "${!groups[@]}"; do trace "$work/$lanes.$i" "$lanes" "${groups[$i]}"; done
done
cat "$work"/8.* "$work"/4.* | awk '!seen[$0]++' >"$top/cmake/hot_functions.txt"
echo "wrote cmake/hot_functions.txt: $(wc -l <"$top/cmake/hot_functions.txt") functions" >&2
