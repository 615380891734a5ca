#!/usr/bin/env bash
# Sets up what is missing, builds the release game and starts it; extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
vc_install_missing

cmake --preset release >/dev/null
cmake --build --preset release -j "$(vc_jobs)" --target voxel-crew
# The game window comes with the renderer; until then a plain start is a short headless run.
if [ "$#" -eq 0 ]; then
    set -- --headless --game-seconds 30
fi
exec build/release/app/desktop/voxel-crew "$@"
