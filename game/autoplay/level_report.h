// One finished level as the player bot reports it.
#pragma once

#include <string>
#include <vector>

struct LevelReport {
    // Counted from 1, as the player sees it; for a bonus round, the level that follows it.
    int level = 0;
    // Scaled game time from the level's load to its level-complete screen.
    double gameSeconds = 0.0;
    double money = 0.0;
    // Minions of each minion level, level 0 first.
    std::vector<int> crew;
    bool bonus = false;
    // The level's gains (its score) and the best score kept; negative when there is none.
    double gains = -1.0;
    double best = -1.0;

    // "level 1: 212.4 game s, money 35.5, crew L0:2 L1:1 L2:0, gains 310, best 420"; a bonus round's line starts
    // "bonus round before level 4:".
    std::string Line() const;
};
