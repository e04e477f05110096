# 64-bit Windows with Debian's mingw-w64 toolchain, the programs run under Wine; sourced by cross-test.sh.
# GoogleTest is not packaged for mingw: it is built from the sources Debian ships (package googletest),
# once, into build-windows-deps/ of the checkout.
cross_packages=(mingw-w64 wine wine64 googletest nlohmann-json3-dev)
cross_toolchain=cmake/toolchains/mingw-w64-x86_64.cmake

# Wine in a prefix of its own, quietly, with the compiler's runtime DLLs on its search path. The build
# runs programs too (test discovery, the packs' preset writer).
cross_prepare_build() {
  export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  local gcc_dlls thread_dlls=/usr/x86_64-w64-mingw32/lib
  gcc_dlls=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
  export WINEPATH="Z:${gcc_dlls//\//\\};Z:${thread_dlls//\//\\}"
  wineboot --init >/dev/null 2>&1

  local deps=$top/build-windows-deps
  if [ ! -f "$deps/googletest/lib/cmake/GTest/GTestConfig.cmake" ]; then
    echo "building GoogleTest for Windows into $deps"
    cmake -S /usr/src/googletest -B "$deps/googletest-build" -DCMAKE_TOOLCHAIN_FILE="$top/$cross_toolchain" \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps/googletest" >/dev/null
    cmake --build "$deps/googletest-build" -j"${CROSS_JOBS:-$(nproc)}" >/dev/null
    cmake --install "$deps/googletest-build" >/dev/null
  fi
  # nlohmann-json is headers only, but its package's CMake file names /usr/include, which would put this
  # machine's C library headers before the target's: the target sees its headers alone.
  local json=$work/nlohmann_json
  mkdir -p "$json/include"
  ln -sfn /usr/include/nlohmann "$json/include/nlohmann"
  cat >"$json/nlohmann_jsonConfig.cmake" <<CONFIG
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "$json/include")
CONFIG
  cross_cmake_args=(-DGTest_DIR="$deps/googletest/lib/cmake/GTest" -Dnlohmann_json_DIR="$json")
}
