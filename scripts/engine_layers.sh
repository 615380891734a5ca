#!/bin/sh
# Checks the engine's layering and prints its folders lowest first: no two folders may include
# each other, even through others, and SDL, GL, emscripten and SQLite headers stay in the backends.
set -eu
cd "$(dirname "$0")/.."

backend_headers='#include[[:space:]]*<(SDL|GL/|GLES|EGL/|emscripten|sqlite3)'
backends='^(tests/)?engine/(platform/[^/]+|render/gl|storage/sqlite)/'
misplaced=$(grep -rnE "$backend_headers" --include='*.h' --include='*.cpp' --include='*.c' \
                engine game app tools tests bench | grep -vE "$backends" || true)
if [ -n "$misplaced" ]; then
    echo "backend headers outside their backend folder:"
    echo "$misplaced"
    exit 1
fi

# One "used user" pair per include between folders, and every folder paired with itself so that
# folders without includes are listed too; tsort fails on a cycle and names it.
grep -rHoE '#include "engine/[^/"]+/' --include='*.h' --include='*.cpp' engine |
    sed -E 's#^(engine/[^/]+)/[^:]*:\#include "(engine/[^/]+)/$#\2 \1\n\1 \1#' |
    sort -u | tsort
