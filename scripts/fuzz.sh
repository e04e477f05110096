#!/usr/bin/env bash
# Fuzzes the scene loader with libFuzzer for the given number of seconds (default 60), starting from
# the example scenes and the kept findings in tests/fuzz/corpus/. A crash or leak fails the run and
# leaves its input in build-fuzz/findings/ (keep it: add it to tests/fuzz/corpus/ and the bad-input
# table).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
[ "$seconds" -gt 0 ] || exit 0
dir="$top/build-fuzz"
# Assertions on, optimised a little, line tables for the reports: a third of the time to build at -O3 -g.
CC=clang CXX=clang++ cmake -S "$top" -B "$dir" -DVX_FUZZ=ON -DVX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" -DVX_BENCHMARKS=OFF >/dev/null
cmake --build "$dir" --target vx_fuzz_scene -j"$(nproc)"
mkdir -p "$dir/corpus" "$dir/findings"
cp "$top"/scenes/*.json "$top"/tests/fuzz/corpus/* "$dir/corpus/" 2>/dev/null || true
# use_tls=0: see test.sh (the leak check's scan of the plug-ins' dynamic TLS crashes on this glibc).
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=use_tls=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  "$dir/vx_fuzz_scene" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=4096 -timeout=20 \
  -artifact_prefix="$dir/findings/" "$dir/corpus"
