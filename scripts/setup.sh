#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when they are missing. Safe to run twice.
set -euo pipefail
packages=(build-essential cmake libgtest-dev libbenchmark-dev nlohmann-json3-dev assimp-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
