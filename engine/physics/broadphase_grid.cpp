// Grid bookkeeping and the cell walk of a ray across x and z.
#include "engine/physics/broadphase_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

int CellOf(float coordinate, float cellSize) {
    const float c = std::floor(coordinate / cellSize);
    // Far-away or broken coordinates are clamped so the cast cannot overflow.
    return static_cast<int>(std::clamp(c, -1.0e9f, 1.0e9f));
}

}  // namespace

BroadphaseGrid::BroadphaseGrid(float cellSize) : cellSize_(cellSize > 0.0f ? cellSize : 1.0f) {}

uint64_t BroadphaseGrid::Key(int x, int z) {
    return (uint64_t(uint32_t(x)) << 32) | uint64_t(uint32_t(z));
}

BroadphaseGrid::CellRange BroadphaseGrid::RangeOf(const Aabb& bounds) const {
    return {CellOf(bounds.min.x, cellSize_), CellOf(bounds.min.z, cellSize_),
            CellOf(bounds.max.x, cellSize_), CellOf(bounds.max.z, cellSize_)};
}

uint32_t BroadphaseGrid::Insert(const Aabb& bounds) {
    uint32_t id;
    if (!freeIds_.empty()) {
        id = freeIds_.back();
        freeIds_.pop_back();
    } else {
        id = static_cast<uint32_t>(proxies_.size());
        proxies_.emplace_back();
    }
    Proxy& proxy = proxies_[id];
    proxy = Proxy{};
    proxy.bounds = bounds;
    proxy.live = true;
    Link(id);
    ++live_;
    return id;
}

void BroadphaseGrid::Update(uint32_t id, const Aabb& bounds) {
    Proxy& proxy = proxies_[id];
    proxy.bounds = bounds;
    if (!proxy.large && RangeOf(bounds) == proxy.cells) return;
    Unlink(id);
    Link(id);
}

void BroadphaseGrid::Remove(uint32_t id) {
    if (id >= proxies_.size() || !proxies_[id].live) return;
    Unlink(id);
    proxies_[id].live = false;
    freeIds_.push_back(id);
    --live_;
}

void BroadphaseGrid::Link(uint32_t id) {
    Proxy& proxy = proxies_[id];
    proxy.cells = RangeOf(proxy.bounds);
    proxy.large = proxy.cells.Cells() > kMaxCellsPerProxy;
    if (proxy.large) {
        large_.push_back(id);
        return;
    }
    for (int x = proxy.cells.x0; x <= proxy.cells.x1; ++x) {
        for (int z = proxy.cells.z0; z <= proxy.cells.z1; ++z) cells_[Key(x, z)].push_back(id);
    }
    if (!anyCell_) {
        occupied_ = proxy.cells;
        anyCell_ = true;
        return;
    }
    occupied_.x0 = std::min(occupied_.x0, proxy.cells.x0);
    occupied_.z0 = std::min(occupied_.z0, proxy.cells.z0);
    occupied_.x1 = std::max(occupied_.x1, proxy.cells.x1);
    occupied_.z1 = std::max(occupied_.z1, proxy.cells.z1);
}

void BroadphaseGrid::Unlink(uint32_t id) {
    const auto erase = [id](std::vector<uint32_t>& list) {
        auto it = std::find(list.begin(), list.end(), id);
        if (it == list.end()) return;
        *it = list.back();
        list.pop_back();
    };
    Proxy& proxy = proxies_[id];
    if (proxy.large) {
        erase(large_);
        return;
    }
    for (int x = proxy.cells.x0; x <= proxy.cells.x1; ++x) {
        for (int z = proxy.cells.z0; z <= proxy.cells.z1; ++z) {
            auto it = cells_.find(Key(x, z));
            if (it == cells_.end()) continue;
            erase(it->second);
            if (it->second.empty()) cells_.erase(it);
        }
    }
}

void BroadphaseGrid::NextStamp() {
    if (++stamp_ != 0) return;
    // After a wrap every proxy would look visited; start the stamps over.
    for (Proxy& proxy : proxies_) proxy.stamp = 0;
    stamp_ = 1;
}

bool BroadphaseGrid::FirstVisit(uint32_t id) {
    Proxy& proxy = proxies_[id];
    if (proxy.stamp == stamp_) return false;
    proxy.stamp = stamp_;
    return true;
}

bool BroadphaseGrid::ClipToOccupied(const glm::vec3& origin, const glm::vec3& direction, float& t0,
                                    float& t1) const {
    if (!anyCell_) return false;
    const float lo[2] = {occupied_.x0 * cellSize_, occupied_.z0 * cellSize_};
    const float hi[2] = {(occupied_.x1 + 1) * cellSize_, (occupied_.z1 + 1) * cellSize_};
    const float o[2] = {origin.x, origin.z};
    const float d[2] = {direction.x, direction.z};
    for (int i = 0; i < 2; ++i) {
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return false;
            continue;
        }
        float a = (lo[i] - o[i]) / d[i];
        float b = (hi[i] - o[i]) / d[i];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
    }
    return t0 <= t1;
}

void BroadphaseGrid::VisitRay(const glm::vec3& origin, const glm::vec3& direction,
                              float maxDistance, const std::function<float(uint32_t)>& visit) {
    NextStamp();
    float best = kInfinity;
    for (uint32_t id : large_) best = std::min(best, visit(id));
    float t = 0.0f;
    float end = maxDistance;
    if (!ClipToOccupied(origin, direction, t, end)) return;
    const glm::vec3 start = origin + direction * t;
    int cell[2] = {std::clamp(CellOf(start.x, cellSize_), occupied_.x0, occupied_.x1),
                   std::clamp(CellOf(start.z, cellSize_), occupied_.z0, occupied_.z1)};
    const float d[2] = {direction.x, direction.z};
    const float o[2] = {origin.x, origin.z};
    int step[2];
    float next[2];
    float delta[2];
    for (int i = 0; i < 2; ++i) {
        step[i] = d[i] > 0.0f ? 1 : -1;
        if (std::abs(d[i]) < 1e-12f) {
            next[i] = delta[i] = kInfinity;
            continue;
        }
        const float boundary = (cell[i] + (d[i] > 0.0f ? 1 : 0)) * cellSize_;
        next[i] = (boundary - o[i]) / d[i];
        delta[i] = cellSize_ / std::abs(d[i]);
    }
    while (true) {
        auto it = cells_.find(Key(cell[0], cell[1]));
        if (it != cells_.end()) {
            for (uint32_t id : it->second) {
                if (FirstVisit(id)) best = std::min(best, visit(id));
            }
        }
        const int axis = next[0] < next[1] ? 0 : 1;
        const float leave = next[axis];
        if (leave > end || best <= leave) return;
        cell[axis] += step[axis];
        next[axis] += delta[axis];
        const bool inside = axis == 0 ? cell[0] >= occupied_.x0 && cell[0] <= occupied_.x1
                                      : cell[1] >= occupied_.z0 && cell[1] <= occupied_.z1;
        if (!inside) return;
    }
}

void BroadphaseGrid::VisitOverlap(const Aabb& box, const std::function<void(uint32_t)>& visit) {
    NextStamp();
    for (uint32_t id : large_) {
        if (proxies_[id].bounds.Overlaps(box)) visit(id);
    }
    if (!anyCell_) return;
    CellRange range = RangeOf(box);
    range.x0 = std::max(range.x0, occupied_.x0);
    range.z0 = std::max(range.z0, occupied_.z0);
    range.x1 = std::min(range.x1, occupied_.x1);
    range.z1 = std::min(range.z1, occupied_.z1);
    for (int x = range.x0; x <= range.x1; ++x) {
        for (int z = range.z0; z <= range.z1; ++z) {
            auto it = cells_.find(Key(x, z));
            if (it == cells_.end()) continue;
            for (uint32_t id : it->second) {
                if (FirstVisit(id) && proxies_[id].bounds.Overlaps(box)) visit(id);
            }
        }
    }
}

}  // namespace engine
