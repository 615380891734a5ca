#!/usr/bin/env bash
# Sets up what is missing, builds the release game and starts it; extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
vc_install_missing

cmake --preset release >/dev/null
cmake --build --preset release -j "$(vc_jobs)" --target voxel-crew
exe=build/release/app/desktop/voxel-crew
[ "$#" -gt 0 ] && exec "$exe" "$@"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$exe"
fi
shot="$(pwd)/build/release/screenshot.png"
# The demo starts fresh in a folder of its own: the player's save is never touched.
demo="$(pwd)/build/release/demo-data"
rm -rf "$demo" && mkdir -p "$demo"
echo "No display here: the player bot plays headless for 60 game seconds; the picture goes to $shot"
exec "$exe" --headless --autoplay --data-dir "$demo" --log-level warning --screenshot "$shot" --screenshot-at 60 --size 540x960
