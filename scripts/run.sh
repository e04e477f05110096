#!/usr/bin/env bash
# Sets up, builds and runs the headless host on its built-in default scene.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh" "$top/build"
cd "$top"
exec "$top/build/vxhost" "$@"
