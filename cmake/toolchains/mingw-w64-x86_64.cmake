# Cross-building for 64-bit Windows with Debian's mingw-w64 toolchain. The "-posix" compilers use the
# POSIX thread model (winpthreads), which std::thread, std::mutex and std::async need.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VX_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VX_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VX_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${VX_MINGW_TRIPLET}-windres)
# Libraries built for the target (GoogleTest) are looked for under CMAKE_PREFIX_PATH and the toolchain's
# own root; programs (the build's tools) on the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${VX_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Tests and the build's own programs run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
