#!/usr/bin/env bash
# Screenshots of every shipped level early, mid-way and at the finale, at phone sizes, for a look
# at how each level reads. Usage: tools/screenshots/shoot_levels.sh [OUT_DIR] [SIZE...]
set -euo pipefail
cd "$(dirname "$0")/../.."
exe=build/release/app/desktop/voxel-crew
out="${1:-build/screenshots}"
shift || true
sizes=("$@")
[ "${#sizes[@]}" -gt 0 ] || sizes=(540x960 1080x1920)
[ -x "$exe" ] || { echo "build the release game first: cmake --build --preset release" >&2; exit 1; }
mkdir -p "$out"
levels=$(python3 -c 'import json;print(len(json.load(open("assets/levels/levels.json"))["levels"]))')
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A save at level $1 with share $2 of the model built, past the lessons.
make_save() {
    local dir=$1 level=$2 ratio=$3
    rm -rf "$dir" && mkdir -p "$dir"
    "$exe" --headless --game-seconds 0.1 --data-dir "$dir" --log-level error >/dev/null
    python3 - "$dir/save.db" "$level" "$ratio" <<'PY'
import sqlite3, struct, sys
db = sqlite3.connect(sys.argv[1])
bits = struct.unpack('<i', struct.pack('<f', float(sys.argv[3])))[0]
rows = [("CurrentLevel", "int", int(sys.argv[2])), ("CurrentModelRatio", "float", bits)]
rows += [(k, "int", 1) for k in ("TutorialCompleted", "TutorialMinionAddingCompleted", "TutorialMergeAvailable",
                                 "TutorialTapTapAvailable", "TutorialTapTapCompleted")]
db.executemany("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES (?, ?, ?)", rows)
db.commit()
PY
}

# phase: saved share and the game second of the picture (the bot taps start after the cover lifts;
# "finale" lets it place the last blocks and start blowing up the scaffolds).
phases=("early 0.05 10" "mid 0.5 12" "finale 0.99 22")
for ((i = 0; i < levels; i++)); do
    for phase in "${phases[@]}"; do
        read -r name ratio at <<<"$phase"
        for size in "${sizes[@]}"; do
            make_save "$work/save" "$i" "$ratio"
            file="$out/level$((i + 1))-$name-$size.png"
            "$exe" --headless --autoplay --data-dir "$work/save" --log-level error --size "$size" \
                --screenshot "$file" --screenshot-at "$at" >/dev/null
            echo "$file"
        done
    done
done
