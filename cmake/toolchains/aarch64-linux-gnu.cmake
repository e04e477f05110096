# Cross-building for 64-bit ARM Linux with Debian's aarch64 toolchain; the target's libraries are the
# multiarch packages (libgtest-dev:arm64 and the like). Programs the build itself runs (test discovery, the
# packs' preset writer) and the tests run under qemu-user on the target's own C library (libc6:arm64,
# in the system's multiarch folders): the cross toolchain's copy hangs in every thread's creation there.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /)
