#!/usr/bin/env bash
# Builds the browser version, serves it on a free local port and runs the browser test in Debian's
# chromium through playwright-core (installed into build/node/ when missing).
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/deps.sh
source scripts/web.sh
vc_install_web_missing

playwright_version=1.66.1
if [ ! -f build/node/node_modules/playwright-core/package.json ]; then
    mkdir -p build/node
    npm install --no-save --no-audit --no-fund --prefix build/node "playwright-core@$playwright_version" >/dev/null
fi
chromium="$(command -v chromium || true)"
[ -n "$chromium" ] || { echo "tests/web: chromium is not on PATH"; exit 1; }

start=$(date +%s)
vc_web_build
echo "== web build took $(( $(date +%s) - start )) s"
for f in voxel-crew.wasm voxel-crew.data voxel-crew.js index.html; do
    printf '   %-18s %8d bytes, %8d gzipped\n' "$f" "$(stat -c %s "$vc_web_site/$f")" "$(gzip -9c "$vc_web_site/$f" | wc -c)"
done

vc_web_serve 127.0.0.1 0
trap 'kill "$vc_web_pid" 2>/dev/null' EXIT
node tests/web/browser_test.cjs "$vc_web_url" build/web-test build/node/node_modules "$chromium" assets/models
