#!/usr/bin/env bash
# Sets up what is missing, then builds and runs every test in the normal and the sanitizer build,
# and gives each fuzz target a short run.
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

echo "== browser build and test"
tests/web/run.sh

# A few thousand inputs per target: enough to show the targets build and the seeds do not crash.
fuzz_runs=5000
if vc_has_libfuzzer; then
    echo "== fuzz smoke run ($fuzz_runs inputs per target)"
    mkdir -p build/fuzz
    if ! FUZZ_BUILD_DIR=build/fuzz tools/fuzz/run.sh "$fuzz_runs" > build/fuzz/smoke.log 2>&1; then
        tail -n 40 build/fuzz/smoke.log
        echo "== fuzz smoke run FAILED (whole log: build/fuzz/smoke.log)"
        exit 1
    fi
    echo "== fuzz smoke run passed"
else
    echo "== fuzz smoke run skipped: no clang with libFuzzer (scripts/deps.sh installs clang and libclang-rt-14-dev)"
fi
