#!/usr/bin/env bash
# Sets up, builds and runs every test: once in a normal build; once under AddressSanitizer and
# UndefinedBehaviorSanitizer, where any undefined behaviour fails the run; the scene tests that run many
# threads under ThreadSanitizer; the ARM64 and 64-bit Windows cross suites (scripts/cross-test.sh: the
# tests portability can break, under qemu-user and under Wine, or all of them with CROSS_WHOLE=1); then
# fuzzes the scene loader, a whole scene run and the packs' preset files, each for a bounded time
# (FUZZ_SECONDS, default 60 each; 0 skips them). Locally, --no-tsan (or TSAN=0) and --no-cross (or
# CROSS=0) skip those stages.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
run_tsan=${TSAN:-1}
run_cross=${CROSS:-1}
for flag in "$@"; do
  case $flag in
    --no-tsan) run_tsan=0 ;;
    --no-cross) run_cross=0 ;;
    *) echo "usage: $0 [--no-tsan] [--no-cross]" >&2; exit 2 ;;
  esac
done
# The targets cross-test.sh builds and runs, each a file scripts/cross/TARGET.sh.
cross_targets=(arm64 windows)

# Each stage says how long it took as it ends, and the end of the run lists every stage's time and the
# whole run's: the README's figure for the whole run is that total.
stage_times=()
stage() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  local took=$((SECONDS - start))
  stage_times+=("$(printf '  %-26s %3d min %02d s' "$name" $((took / 60)) $((took % 60)))")
  echo "test.sh: $name took $((took / 60)) min $((took % 60)) s"
}
normal_tests() { (cd "$top/build" && ctest --output-on-failure -j"$(nproc)"); }

stage "setup" "$top/scripts/setup.sh" --test
stage "normal build" "$top/scripts/build.sh" "$top/build"
stage "normal tests" normal_tests
# The sanitizer build takes the preset thumbnails the normal build rendered. It keeps its assertions
# (a debug build) but is optimised a little, as AddressSanitizer advises for usable speed: at -O1 the
# sanitized suite runs about four times faster than at -O0 (113 s against 485 s at 8 jobs). Line tables
# are all its reports need (with the tests' own flags, see CMakeLists.txt, the build takes 22
# processor-minutes instead of 37), and it leaves out the benchmarks, which it would not run.
stage "sanitizer build" "$top/scripts/build.sh" "$top/build-sanitize" -DVX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DVX_BENCHMARKS=OFF -DVX_THUMBNAILS_FROM="$top/build/plugins"
# A sanitizer build of the largest tree presets holds about 2 GB: as many jobs as the cores, but one per
# 3 GB of memory at most. LeakSanitizer does not scan thread-local storage (use_tls=0): on this glibc its
# scan of the plug-ins' dynamic TLS crashes the leak check at exit. Memory held only by thread-local
# storage would then be reported, never hidden. Leaks inside system libraries are listed in
# tests/lsan_suppressions.txt.
memory_gb=$(( $(awk '/^MemTotal:/ {print $2}' /proc/meminfo) / 1048576 ))
sanitizer_jobs=$(( memory_gb / 3 < $(nproc) ? memory_gb / 3 : $(nproc) ))
sanitizer_tests() {
  (cd "$top/build-sanitize" && ASAN_OPTIONS=detect_leaks=1 \
    LSAN_OPTIONS=use_tls=0:suppressions="$top/tests/lsan_suppressions.txt" \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --output-on-failure -j"$(( sanitizer_jobs > 1 ? sanitizer_jobs : 1 ))")
}
stage "sanitizer tests" sanitizer_tests
if [ "$run_tsan" = 1 ]; then
  # The tests whose runs build and write many objects on many threads; any race fails them. Only the
  # tests and what they run are built: the benchmarks are not needed here, and the images are copied
  # from the normal build rather than painted. Optimised a little with assertions on, as for the other
  # sanitizers (the same test time as at -O3 -g, three quarters of the time to build).
  tsan_tests='MultiObjectScene|OrderedWork|FlowerWindBakeScene|ScatterScenes|ReproducibleOutput|ObjStreaming'
  tsan_stage() {
    cmake -S "$top" -B "$top/build-tsan" -DVX_TSAN=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
      -DVX_BENCHMARKS=OFF -DVX_IMAGES_FROM="$top/build/plugins" >/dev/null
    cmake --build "$top/build-tsan" -j"$(nproc)" --target vx_tests
    (cd "$top/build-tsan" && TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
      ctest --output-on-failure -j"$(nproc)" -R "$tsan_tests")
  }
  stage "thread sanitizer" tsan_stage
fi
if [ "$run_cross" = 1 ]; then
  for target in "${cross_targets[@]}"; do stage "cross $target" "$top/scripts/cross-test.sh" "$target"; done
fi
stage "fuzzing" "$top/scripts/fuzz.sh" "${FUZZ_SECONDS:-60}"
echo "test.sh: every stage passed:"
printf '%s\n' "${stage_times[@]}"
printf '  %-26s %3d min %02d s\n' "whole run" $((SECONDS / 60)) $((SECONDS % 60))
