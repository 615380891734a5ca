// The bot's report line; written the same on every machine, whatever the culture.
#include "game/autoplay/level_report.h"

#include <cstdio>

std::string LevelReport::Line() const {
    char head[128];
    std::snprintf(head, sizeof head, "%s %d: %.1f game s, money %.15g, crew", bonus ? "bonus round before level" : "level",
                  level, gameSeconds, money);
    std::string line = head;
    for (size_t i = 0; i < crew.size(); ++i) line += " L" + std::to_string(i) + ":" + std::to_string(crew[i]);
    if (gains >= 0.0) {
        char tail[96];
        std::snprintf(tail, sizeof tail, ", gains %.15g, best %.15g", gains, best);
        line += tail;
    }
    return line;
}
