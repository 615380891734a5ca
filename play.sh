#!/usr/bin/env bash
# Sets up what is missing, builds the release game and starts it; extra arguments go to the game.
# ./play.sh --web [--host H] [--port P] builds the browser version into build/web/ and serves it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
source scripts/web.sh

if [ "${1:-}" = "--web" ]; then
    shift
    host=127.0.0.1
    port=8080
    while [ "$#" -gt 0 ]; do
        case "$1" in
            --host) host="${2:?--host needs an address}"; shift 2 ;;
            --port) port="${2:?--port needs a number}"; shift 2 ;;
            *) echo "play.sh --web: unknown option $1 (options: --host H, --port P)" >&2; exit 2 ;;
        esac
    done
    vc_install_missing
    vc_install_web_missing
    vc_web_build
    vc_web_serve "$host" "$port"
    echo "Voxel Crew is served from $vc_web_site/ at $vc_web_url (Ctrl+C stops the server)"
    trap 'kill "$vc_web_pid" 2>/dev/null' EXIT INT TERM
    wait "$vc_web_pid"
    exit 0
fi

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
