#!/usr/bin/env bash
# Sets up what is missing, builds the release game and starts it; extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
vc_install_missing

cmake --preset release >/dev/null
cmake --build --preset release -j "$(vc_jobs)" --target voxel-crew
exe=build/release/app/voxel-crew
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || ! "$exe" --has-window-backend >/dev/null 2>&1; then
    echo "No window available: running the headless game."
    exec "$exe" --headless --game-seconds 30 "$@"
fi
exec "$exe" "$@"
