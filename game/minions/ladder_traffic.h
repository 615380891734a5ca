// Turns on the site's ladders, booked on the game clock: climbers of one way keep a body's height
// apart (a faster one starts late enough not to catch the one ahead), the two ways never meet on
// a ladder, and those whose turn is not yet stand in a line beside the ladder, a body apart.
#pragma once

#include <cstddef>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "game/site/level_data.h"

class LadderTraffic {
public:
    enum class Way { Up = 0, Down = 1 };

    // Two climbers of one way stay this far apart along the ladder (a minion with its hat).
    static constexpr float kGap = 2.2f;
    // Between two in a line.
    static constexpr float kSpacing = 1.2f;
    // A deck is narrow: its line stops growing here and the rest wait at its end.
    static constexpr int kDeckLine = 4;

    struct Turn {
        // Game time at which the climb may begin.
        double start = 0.0;
        // Place in the line until then; 0 waits at the ladder's end (or goes at once).
        int spot = 0;
    };

    // Books the next turn of `way` on the ladder of `path` for a climber at `speed` units per
    // second asking at game time `now`: first come, first served. One who must wait is given a
    // place in the line and a start that leaves it time to walk there and back.
    Turn Book(const ClimbPath& path, Way way, float speed, double now);
    // Where the spot-th in the line waits: on the ground, a line straight out from the ladder; on
    // a deck, along it (up one side, down the other, so the two lines at a deck's ladder head apart).
    static glm::vec3 WaitingSpot(const ClimbPath& path, Way way, int spot);

private:
    struct Booked {
        double start, speed;
    };
    struct Held {
        double start;
        int spot;
    };
    struct Ladder {
        // The last climber booked each way, and when the ladder is clear of each way's climbers.
        Booked last[2]{{-1e18, 1.0}, {-1e18, 1.0}};
        double clearOf[2]{-1e18, -1e18};
        // Spots taken until their holders' start.
        std::vector<Held> spots[2];
    };
    // A ladder is its foot (to the centimetre) and its floors.
    using Key = std::tuple<long, long, int, int>;
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    static Key KeyOf(const ClimbPath& path);
    static float LineDistance(const ClimbPath& path, Way way, int spot);
    // The nearest place from 1 on that nobody waiting holds.
    static int FreeSpot(const std::vector<Held>& spots);

    std::unordered_map<Key, Ladder, KeyHash> ladders_;
};
