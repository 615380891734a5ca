// The ladders' bookings: the earliest start that keeps the gap to the climber ahead and waits for
// the other way to leave, and a free place in the line until then.
#include "game/minions/ladder_traffic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/site/climb_ladder.h"

namespace {

int Index(LadderTraffic::Way way) { return static_cast<int>(way); }

// To the nearest centimetre, halves away from zero (lround without its library call).
long Quantised(float v) {
    const float cm = v * 100.0f;
    return static_cast<long>(cm + (cm < 0.0f ? -0.5f : 0.5f));
}

size_t Mix(size_t seed, long long v) {
    return seed ^ (static_cast<size_t>(v) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

}  // namespace

LadderTraffic::Key LadderTraffic::KeyOf(const ClimbPath& path) {
    return {Quantised(path.StartPosition.x), Quantised(path.StartPosition.z), path.pathStartEndFloors.x,
            path.pathStartEndFloors.y};
}

size_t LadderTraffic::KeyHash::operator()(const Key& key) const {
    size_t h = Mix(0, std::get<0>(key));
    h = Mix(h, std::get<1>(key));
    h = Mix(h, std::get<2>(key));
    return Mix(h, std::get<3>(key));
}

int LadderTraffic::FreeSpot(const std::vector<Held>& spots) {
    // Lines are short: a word of flags covers them, a scan the rare long one.
    constexpr int kFlagged = 64;
    uint64_t taken = 0;
    for (const Held& h : spots) {
        if (h.spot < kFlagged) taken |= uint64_t{1} << h.spot;
    }
    int spot = 1;
    while (spot < kFlagged && (taken >> spot & 1u)) ++spot;
    if (spot < kFlagged) return spot;
    const auto held = [&spots](int s) {
        return std::any_of(spots.begin(), spots.end(), [s](const Held& h) { return h.spot == s; });
    };
    while (held(spot)) ++spot;
    return spot;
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
        turn.spot = FreeSpot(spots);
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
