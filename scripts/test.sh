#!/usr/bin/env bash
# Sets up, builds and runs every test: once in a normal build, once under AddressSanitizer and
# UndefinedBehaviorSanitizer, where any undefined behaviour fails the run; then fuzzes the scene loader
# for a bounded time (FUZZ_SECONDS, default 60; 0 skips it). With --windows it then cross-builds for
# Windows and runs the tests that portability can break under Wine (scripts/cross-test.sh windows); it is
# not run by default while the tree digests differ under Wine (see README, "Windows").
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
windows=false
[ "${1:-}" = "--windows" ] && windows=true
"$top/scripts/setup.sh" --test
"$top/scripts/build.sh" "$top/build"
(cd "$top/build" && ctest --output-on-failure -j"$(nproc)")
"$top/scripts/build.sh" "$top/build-sanitize" -DVX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
# Half the cores: a sanitizer build of the largest tree presets holds about 2 GB. LeakSanitizer does not
# scan thread-local storage (use_tls=0): on this glibc its scan of the plug-ins' dynamic TLS crashes the
# leak check at exit. Memory held only by thread-local storage would then be reported, never hidden.
(cd "$top/build-sanitize" && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=use_tls=0 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --output-on-failure -j"$(( $(nproc) > 1 ? $(nproc) / 2 : 1 ))")
"$top/scripts/fuzz.sh" "${FUZZ_SECONDS:-60}"
# The Windows cross check, apart from the native builds: its own clone, build folder and test run.
if $windows; then
  "$top/scripts/cross-test.sh" windows
fi
