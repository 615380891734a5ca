#!/usr/bin/env bash
# Sets up what is missing, then builds and runs every test in the normal and the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
vc_install_missing

for preset in debug asan; do
    echo "== $preset build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$(vc_jobs)"
    echo "== $preset tests"
    ctest --preset "$preset" -j "$(vc_jobs)"
done
