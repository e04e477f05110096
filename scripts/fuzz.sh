#!/usr/bin/env bash
# Fuzzes with libFuzzer, each target for the given number of seconds (default 60):
#   scene   the scene loader, from the example scenes and the kept findings in tests/fuzz/corpus/;
#   run     a scene run as the program runs it (load, actions, evaluation, the files' text in memory),
#           from the example scenes (but those too large for the sanitizers) and tests/fuzz/scene_run_corpus/;
#   preset  the packs' preset files through their reader and a click, from tests/fuzz/preset_file_corpus/.
# A crash, leak or hang fails the run and leaves its input in build-fuzz/findings/TARGET/ (keep it: add it
# to the target's corpus folder and to a table of bad input).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
[ "$seconds" -gt 0 ] || exit 0
dir="$top/build-fuzz"
# Assertions on, optimised a little, line tables for the reports: a third of the time to build at -O3 -g.
CC=clang CXX=clang++ cmake -S "$top" -B "$dir" -DVX_FUZZ=ON -DVX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" -DVX_BENCHMARKS=OFF >/dev/null
cmake --build "$dir" --target vx_fuzz_scene vx_fuzz_run vx_fuzz_preset -j"$(nproc)"
# The scene of every species takes minutes under the sanitizers (tests/app/example_scenes_test.cpp).
too_large_for_sanitizers=(species.json)
seed() {  # seed TARGET FILES...: a fresh working corpus of the target from the given files
  local target=$1
  shift
  rm -rf "$dir/corpus/$target"
  mkdir -p "$dir/corpus/$target" "$dir/findings/$target"
  cp "$@" "$dir/corpus/$target/" 2>/dev/null || true
}
seed scene "$top"/scenes/*.json "$top"/tests/fuzz/corpus/*
seed run "$top"/scenes/*.json "$top"/tests/fuzz/corpus/* "$top"/tests/fuzz/scene_run_corpus/*
for scene in "${too_large_for_sanitizers[@]}"; do rm -f "$dir/corpus/run/$scene"; done
seed preset "$top"/tests/fuzz/preset_file_corpus/*
# The most seconds one input may take: a scene run builds generators under the sanitizers.
declare -A timeout=([scene]=20 [run]=60 [preset]=20)
# A build keeps memory per thread between builds (noise tables, sweep arrays that grow to the largest
# build yet): a check of each input would take their growth for a leak, so a scene run's leaks are
# checked once, when the fuzzer ends.
declare -A leaks_per_input=([scene]=1 [run]=0 [preset]=1)
for target in scene run preset; do
  # use_tls=0: see test.sh (the leak check's scan of the plug-ins' dynamic TLS crashes on this glibc).
  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=use_tls=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$dir/vx_fuzz_$target" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=4096 \
    -timeout="${timeout[$target]}" -detect_leaks="${leaks_per_input[$target]}" -artifact_prefix="$dir/findings/$target/" "$dir/corpus/$target"
done
