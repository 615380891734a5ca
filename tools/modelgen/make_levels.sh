#!/bin/sh
# Writes the shipped models and makes a level of each, with its sky, ground and build order.
# Usage: tools/modelgen/make_levels.sh BUILD_DIR   (run from the repository root)
set -e
build=${1:?usage: make_levels.sh BUILD_DIR}
"$build/tools/modelgen/modelgen" -o assets/models  # the bonus models go to assets/models/bonus
# name           sky     ground  order  brick areas
while read -r name sky ground order areas; do
  "$build/tools/levelgen/levelgen" "assets/models/$name.vox" -o "assets/levels/$name.json" \
    --sky "$sky" --ground "$ground" --order "$order" --brick-areas "$areas" -q
done <<'LEVELS'
small_house  79f3ff  b8d934  middle  1
water_tower  8fe3ff  a9d14a  middle  1
barn         9fd8ff  c7d64a  rows    1
lighthouse   7ec8f2  d8c98f  middle  1
windmill     a6e6ff  9ccf45  middle  1
pagoda       ffd7b0  8fbf5a  middle  1
castle_keep  9cc9e8  87b04a  rows    2
clock_tower  b5d9f0  9fc25a  middle  2
rocket       6fa8dc  c9c4b8  middle  2
pyramid      ffe1a1  e3c27d  rows    2
cathedral    c6d8ef  a3b86c  rows    3
skyscraper   8ec5ff  9fae9f  middle  3
LEVELS
cat > assets/levels/levels.json <<'LIST'
{
  "levels": [
    "small_house.json",
    "water_tower.json",
    "barn.json",
    "lighthouse.json",
    "windmill.json",
    "pagoda.json",
    "castle_keep.json",
    "clock_tower.json",
    "rocket.json",
    "pyramid.json",
    "cathedral.json",
    "skyscraper.json"
  ],
  "repeatIndex": 6,
  "bonus": {"every": 3, "models": ["cake.vox", "earth.vox", "hamburger.vox", "girl.vox"]}
}
LIST
