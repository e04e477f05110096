#!/usr/bin/env bash
# Builds the program, its modules and their images, then remakes the contact sheets of docs/gallery.md
# from the preset thumbnails in build/plugins/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
cmake -S "$top" -B "$top/build" >/dev/null
cmake --build "$top/build" --target vx_program vx_resources -j"$(nproc)"
"$top/build/vx_resources" gallery "$top/build/plugins" "$top/docs/gallery"
echo "wrote the contact sheets in docs/gallery/"
