#!/bin/sh
# Builds the fuzz targets with clang and runs each for RUNS inputs (default one million; test.sh
# runs a few thousand), seeded with the .vox fixtures, the shipped models and the levels. Crashes
# land in tests/fixtures/fuzz/.
# Usage: [FUZZ_BUILD_DIR=DIR] [VOXEL_CREW_FIXTURES=DIR] tools/fuzz/run.sh [RUNS]   (run from the
# repository root; the .vox fixtures are taken from DIR/vox, by default ../shared/fixtures/vox)
set -e
runs=${1:-1000000}
build=${FUZZ_BUILD_DIR:-/tmp/build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVC_FUZZ=ON \
  -DVC_BUILD_TESTS=OFF -DVC_BUILD_BENCH=OFF > /dev/null
cmake --build "$build" --target vox_fuzz level_fuzz
mkdir -p "$build/corpus/vox" "$build/corpus/level" tests/fixtures/fuzz/vox tests/fixtures/fuzz/level
cp assets/models/*.vox tests/fixtures/fuzz/vox/* "$build/corpus/vox/" 2>/dev/null || true
fixtures=${VOXEL_CREW_FIXTURES:-../shared/fixtures}
if [ -d "$fixtures/vox" ]; then
  cp "$fixtures"/vox/*.vox "$build/corpus/vox/"
else
  echo "fuzz: no .vox fixtures in $fixtures/vox (set VOXEL_CREW_FIXTURES); seeding without them"
fi
cp tests/fixtures/levels/*.json assets/levels/small_house.json tests/fixtures/fuzz/level/* "$build/corpus/level/" 2>/dev/null || true
"$build/tools/fuzz/vox_fuzz" -runs="$runs" -max_len=65536 -artifact_prefix=tests/fixtures/fuzz/vox/ "$build/corpus/vox"
"$build/tools/fuzz/level_fuzz" -runs="$runs" -max_len=16384 -artifact_prefix=tests/fixtures/fuzz/level/ \
  -dict=tools/fuzz/level.dict "$build/corpus/level"
