// One minion level's tuning: what its template is built with, as minions.json gives it.
#pragma once

struct MinionLevel {
    int level = 0;
    // Blocks fetched from the pile before leaving it.
    int stackLimit = 1;
    float speedMultiplier = 1.0f;
    // Carried-block visuals; enough for the most this level can ever hold (merges included).
    int stackSlots = 1;
};
