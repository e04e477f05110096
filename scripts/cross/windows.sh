#!/usr/bin/env bash
# The Windows cross check (see scripts/cross-test.sh): builds with Debian's mingw-w64 toolchain into
# build-windows/ from a fresh clone of HEAD, and runs the tests under Wine. GoogleTest is built for the
# target from Debian's sources (package googletest) once and kept in build-windows/deps/.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
whole=false
[ "${1:-}" = "--whole" ] && whole=true
"$top/scripts/setup.sh" --windows

work=$top/build-windows
deps=$work/deps
mkdir -p "$deps"
toolchain=$top/cmake/mingw-w64-x86_64.cmake
jobs=$(nproc)
# Wine runs in a prefix of its own, quietly; the compiler's runtime DLLs are found on its search path.
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
gcc_dlls=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
thread_dlls=/usr/x86_64-w64-mingw32/lib
export WINEPATH="Z:${gcc_dlls//\//\\};Z:${thread_dlls//\//\\}"
[ -d "$WINEPREFIX" ] || wineboot --init >/dev/null 2>&1

# GoogleTest for the target, from the sources Debian ships.
if [ ! -f "$deps/googletest/lib/cmake/GTest/GTestConfig.cmake" ]; then
  echo "building GoogleTest for Windows"
  cmake -S /usr/src/googletest -B "$deps/googletest-build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps/googletest" >/dev/null
  cmake --build "$deps/googletest-build" -j"$jobs" >/dev/null
  cmake --install "$deps/googletest-build" >/dev/null
fi
# nlohmann-json is headers only, but its package's CMake file names /usr/include, which would put this
# machine's C library headers before the target's: the target sees its headers alone.
json=$deps/nlohmann_json
mkdir -p "$json/include"
ln -sfn /usr/include/nlohmann "$json/include/nlohmann"
cat >"$json/nlohmann_jsonConfig.cmake" <<CONFIG
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "$json/include")
CONFIG

echo "cloning $(git -C "$top" rev-parse --short HEAD) into build-windows/source"
rm -rf "$work/source" "$work/build"
git clone --quiet "$top" "$work/source"
echo "building for Windows ($jobs jobs; the log is build-windows/build.log)"
started=$SECONDS
if ! { cmake -S "$work/source" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
         -DGTest_DIR="$deps/googletest/lib/cmake/GTest" -Dnlohmann_json_DIR="$json" \
         ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER} &&
       cmake --build "$work/build" -j"$jobs"; } >"$work/build.log" 2>&1; then
  tail -n 30 "$work/build.log"
  echo "the Windows build failed" >&2
  exit 1
fi
echo "built in $((SECONDS - started)) s"

# The tests that portability can break: output digests, vector paths against the plain ones, module
# loading, files and paths, bad scenes. --whole runs them all.
portable='Digest|Lanes|Noise|SplineData|OpsFrames|OpsTubeSweeps|LeafPoints|ModuleLoading|BadScenes|OutputFiles'
portable+='|InputFile|HostFiles|ExampleScenes|FlowerWindBake|ReproducibleOutput|SceneSelection'
filter=(-R "$portable")
$whole && filter=()
started=$SECONDS
(cd "$work/build" && ctest -j"$jobs" --timeout 1200 "${filter[@]}" --output-on-failure) | tee "$work/test.log" |
  grep -E '^[0-9]+% tests passed|^The following tests|^\s+[0-9]+ - |^Total Test time'
echo "tests ran in $((SECONDS - started)) s"
grep -q '^100% tests passed' "$work/test.log"
