#!/usr/bin/env bash
# Installs the Debian packages that are missing: those the program's build needs, and with --test also
# those of the tests (python3 checks the docs' figures, time measures the peak memory they give),
# benchmarks and fuzzing. Safe to run twice. As root it installs them itself; as another user through
# sudo when there is sudo, else it names the packages to install and stops.
set -euo pipefail
packages=(build-essential cmake libgtest-dev nlohmann-json3-dev libjpeg62-turbo-dev libtiff-dev libpng-dev libosmesa6-dev lld)
if [ "${1:-}" = "--test" ]; then
  packages+=(libbenchmark-dev assimp-utils blender clang libclang-rt-14-dev python3 time)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "missing packages: ${missing[*]}" >&2
  echo "install them as root:  apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
