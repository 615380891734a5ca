// The ladders' bookings: the earliest start that keeps the gap to the climber ahead and waits for
// the other way to leave, and a free place in the line until then.
#include "game/minions/ladder_traffic.h"

#include <algorithm>
#include <cmath>

#include "game/site/climb_ladder.h"

namespace {

int Index(LadderTraffic::Way way) { return static_cast<int>(way); }

long Quantised(float v) { return std::lround(v * 100.0f); }

}  // namespace

LadderTraffic::Key LadderTraffic::KeyOf(const ClimbPath& path) {
    return {Quantised(path.StartPosition.x), Quantised(path.StartPosition.z), path.pathStartEndFloors.x,
            path.pathStartEndFloors.y};
}

LadderTraffic::Turn LadderTraffic::Book(const ClimbPath& path, Way way, float speed, double now) {
    Ladder& ladder = ladders_[KeyOf(path)];
    const int w = Index(way), other = 1 - w;
    speed = std::max(speed, 1e-3f);
    const double length = std::max(path.EndPosition.y - path.StartPosition.y, kGap);
    const Booked& ahead = ladder.last[w];
    // A gap behind the one ahead; a faster climber also still a gap behind when that one steps off.
    const double behind = std::max(ahead.start + kGap / ahead.speed,
                                   ahead.start + length / ahead.speed - (length - kGap) / speed);
    Turn turn;
    turn.start = std::max({now, behind, ladder.clearOf[other]});
    auto& spots = ladder.spots[w];
    std::erase_if(spots, [now](const Held& h) { return h.start <= now; });
    if (turn.start > now) {
        // The nearest place nobody waiting holds, and time to walk there and back.
        std::vector<bool> taken(spots.size() + 2, false);
        for (const Held& h : spots) taken[std::min(static_cast<size_t>(h.spot), taken.size() - 1)] = true;
        turn.spot = 1;
        while (taken[static_cast<size_t>(turn.spot)]) ++turn.spot;
        turn.start = std::max(turn.start, now + 2.0 * LineDistance(path, way, turn.spot) / speed);
        spots.push_back({turn.start, turn.spot});
    }
    ladder.last[w] = {turn.start, speed};
    ladder.clearOf[w] = std::max(ladder.clearOf[w], turn.start + length / speed);
    return turn;
}

float LadderTraffic::LineDistance(const ClimbPath& path, Way way, int spot) {
    const glm::vec3 end = way == Way::Up ? path.StartPosition : path.EndPosition;
    const glm::vec3 place = WaitingSpot(path, way, spot);
    return glm::length(glm::vec2(place.x - end.x, place.z - end.z));
}

glm::vec3 LadderTraffic::WaitingSpot(const ClimbPath& path, Way way, int spot) {
    const glm::vec3 base = way == Way::Up ? path.StartPosition : path.EndPosition;
    const glm::vec3 inward = ClimbLadder::Inward(base);
    if (way == Way::Up && base.y < 0.5f) return base - inward * (kSpacing * static_cast<float>(spot));
    const glm::vec3 side = glm::normalize(glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), inward)) * (way == Way::Up ? 1.0f : -1.0f);
    return base + side * (kSpacing * static_cast<float>(std::min(spot, kDeckLine)));
}
