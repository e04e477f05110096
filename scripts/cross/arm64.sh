# 64-bit ARM Linux under qemu-user; sourced by cross-test.sh.
cross_packages=(g++-aarch64-linux-gnu qemu-user qemu-user-binfmt libgtest-dev:arm64 libbenchmark-dev:arm64
                nlohmann-json3-dev libc6:arm64 libstdc++6:arm64)
cross_architecture=arm64
cross_toolchain=cmake/toolchains/aarch64-linux-gnu.cmake

# The tests start the built host program themselves, so the kernel must hand ARM programs to qemu: the
# registration qemu-user-binfmt ships, made here where no service did it (a container, for one).
cross_prepare_run() {
  # The programs run on the target's own C library (libc6:arm64, in the system's multiarch folders), not
  # on the cross toolchain's copy: under this qemu that older build hangs in every thread's creation.
  export QEMU_LD_PREFIX=/
  local misc=/proc/sys/fs/binfmt_misc
  [ -e "$misc/qemu-aarch64" ] && return 0
  [ -e "$misc/register" ] || mount -t binfmt_misc binfmt_misc "$misc"
  cat /usr/lib/binfmt.d/qemu-aarch64.conf > "$misc/register"
}
