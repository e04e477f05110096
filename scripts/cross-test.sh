#!/usr/bin/env bash
# cross-test.sh TARGET [--whole]: builds the committed tree, from a clean clone, for another processor or
# system and runs its tests there under emulation, printing the test runner's summary. Each target is a
# file scripts/cross/TARGET.sh that names its packages, its CMake toolchain file and how its programs run
# (and, where the target's test libraries are not packaged, builds them before the suite).
# A cross build copies the modules' images from a native build of the same sources (its painter links
# this machine's libraries): CROSS_IMAGES_FROM names that build's plug-in folder, by default build/plugins
# of this checkout (scripts/build.sh makes it).
# CROSS_JOBS caps the build and test parallelism (default: every core), for a machine shared with others.
# Without --whole (or CROSS_WHOLE=1) only the tests that portability can break run: the digests, the
# vector paths against the plain one, module loading, files and paths, the bad-scene table.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
target=${1:-}
whole=${CROSS_WHOLE:-0}
[ "${2:-}" = "--whole" ] && whole=1
if [ -z "$target" ] || [ ! -f "$top/scripts/cross/$target.sh" ]; then
  echo "usage: cross-test.sh TARGET [--whole], TARGET one of: $(cd "$top/scripts/cross" && ls *.sh | sed 's/\.sh$//' | tr '\n' ' ')" >&2
  exit 2
fi
images_from=${CROSS_IMAGES_FROM:-$top/build/plugins}
if [ ! -d "$images_from" ]; then
  echo "cross-test.sh: no native plug-in folder at $images_from to copy the images from: run scripts/build.sh first" >&2
  exit 2
fi
cross_prepare_build() { :; }
cross_prepare_run() { :; }
cross_cmake_args=()
source "$top/scripts/cross/$target.sh"

# The tests portability can break, as ctest name patterns.
portable_tests='Digest|PinnedBits|FlowerBuilderTest\.Turn|NoiseBits|NoiseLines|SplineData|LeafFrameTurns|LeafPoints|LanesProcessor|DirectionTexture|SeededRandom\.ManyDraws|ScatterCandidateTest\.EveryLaneWidth|Ops\.(FramesOfDirections|PolylineDirections|VertexNormals|.*AtEveryLaneWidth)|GoldenAngle|ModuleLoading|BadScenes|Files\.|OutputFiles|InputFile|PackPresetFiles|ReproducibleOutput'

if [ -n "${cross_architecture:-}" ] && ! dpkg --print-foreign-architectures | grep -qx "$cross_architecture"; then
  dpkg --add-architecture "$cross_architecture"
  apt-get update -qq
fi
missing=()
for p in "${cross_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/vx-cross-$target-XXXXXX")
# The folder goes when the run passes; after a failure it stays for a look, and its path is printed.
trap 'status=$?; if [ $status -eq 0 ]; then rm -rf "$work"; else echo "cross-test $target failed; its build is in $work" >&2; fi' EXIT
git clone -q "$top" "$work/src"
cross_prepare_build
echo "building for $target in $work"
cmake -S "$work/src" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$work/src/$cross_toolchain" \
  -DCMAKE_BUILD_TYPE=Release -DVX_IMAGES_FROM="$images_from" "${cross_cmake_args[@]}" >"$work/configure.log" ||
  { tail -30 "$work/configure.log"; exit 1; }
cmake --build "$work/build" -j"${CROSS_JOBS:-$(nproc)}" >"$work/build.log" 2>&1 || { grep -B2 -A8 -E "error|Error" "$work/build.log" | head -80; exit 1; }
cross_prepare_run
filter=()
[ "$whole" = 1 ] || filter=(-R "$portable_tests")
# A test that hangs under emulation fails after 15 minutes rather than holding the run.
# A test whose run fails is run once more: under emulation a program now and then fails to start at all
# (seen under Wine: a test ended in 0.01 s without output, and passed on every run after). A test that
# fails twice fails the check, and ctest names every test it ran again.
(cd "$work/build" && ctest --output-on-failure --timeout 900 --repeat until-pass:2 -j"${CROSS_JOBS:-$(nproc)}" "${filter[@]}")
