// Grid bookkeeping and the cell walk of a ray across x and z.
#include "engine/physics/broadphase_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Files boxes under the x-z cells they cover and walks those cells to answer ray and box queries.
// Insert and Update file a proxy through Link, while Update and Remove take it out through Unlink,
// which relies on the cell range Link stored. Each query takes a new stamp first, so a box filed
// in several cells reaches the visitor once. Boxes over the cell limit sit in a separate list that
// is scanned before the cells. Since queries share the stamps, a visitor must not start another
// query on the same grid or change it.
constexpr float kInfinity = std::numeric_limits<float>::infinity();

int CellOf(float coordinate, float cellSize) {
    // Floor rather than truncation: with a cell size of 1, -0.5 belongs to cell -1 and must not
    // share cell 0 with 0.5.
    const float c = std::floor(coordinate / cellSize);
    // Far-away or broken (NaN) coordinates are clamped so the cast cannot overflow.
    if (!(c > -1.0e9f)) return -1000000000;
    if (!(c < 1.0e9f)) return 1000000000;
    return static_cast<int>(c);
}

}  // namespace

// A zero, negative or NaN size becomes 1, because every cell lookup divides by it.
BroadphaseGrid::BroadphaseGrid(float cellSize) : cellSize_(cellSize > 0.0f ? cellSize : 1.0f) {}

// Puts x in the high half and z in the low half. Going through uint32_t stops a negative z from
// spreading its sign bits over x: (0, -1) gives 0x00000000FFFFFFFF.
uint64_t BroadphaseGrid::Key(int x, int z) {
    return (uint64_t(uint32_t(x)) << 32) | uint64_t(uint32_t(z));
}

BroadphaseGrid::CellRange BroadphaseGrid::RangeOf(const Aabb& bounds) const {
    return {CellOf(bounds.min.x, cellSize_), CellOf(bounds.min.z, cellSize_),
            CellOf(bounds.max.x, cellSize_), CellOf(bounds.max.z, cellSize_)};
}

uint32_t BroadphaseGrid::Insert(const Aabb& bounds, uint32_t layerBits) {
    uint32_t id;
    if (!freeIds_.empty()) {
        id = freeIds_.back();
        freeIds_.pop_back();
    } else {
        id = static_cast<uint32_t>(proxies_.size());
        proxies_.emplace_back();
    }
    Proxy& proxy = proxies_[id];
    // Wipes what a reused slot held. A stamp of 0 reads as not visited, since NextStamp never
    // leaves the counter at 0.
    proxy = Proxy{};
    proxy.bounds = bounds;
    proxy.layers = layerBits;
    proxy.live = true;
    Link(id);
    ++live_;
    return id;
}

// The id must belong to a live proxy; unlike Remove, this does not check it.
void BroadphaseGrid::Update(uint32_t id, const Aabb& bounds, uint32_t layerBits) {
    Proxy& proxy = proxies_[id];
    const bool moved = bounds.min != proxy.bounds.min || bounds.max != proxy.bounds.max;
    if (!moved && layerBits == proxy.layers) return;
    // Cells are ordered by top and carry their layers, so any change re-files the proxy.
    Unlink(id);
    proxy.bounds = bounds;
    proxy.layers = layerBits;
    Link(id);
}

void BroadphaseGrid::Remove(uint32_t id) {
    // Removing an id twice is ignored; otherwise it would enter the free list twice and be given
    // to two boxes.
    if (id >= proxies_.size() || !proxies_[id].live) return;
    Unlink(id);
    proxies_[id].live = false;
    freeIds_.push_back(id);
    --live_;
}

void BroadphaseGrid::Link(uint32_t id) {
    Proxy& proxy = proxies_[id];
    proxy.cells = RangeOf(proxy.bounds);
    // At cell size 1, a box from 0 to 15.5 on both axes covers 16 x 16 = 256 cells and stays in
    // the grid; one more column makes 272 and sends it to the large list.
    proxy.large = proxy.cells.Cells() > kMaxCellsPerProxy;
    if (proxy.large) {
        large_.push_back(id);
        return;
    }
    for (int x = proxy.cells.x0; x <= proxy.cells.x1; ++x) {
        for (int z = proxy.cells.z0; z <= proxy.cells.z1; ++z) AddToCell(cells_[Key(x, z)], id);
    }
    if (!anyCell_) {
        occupied_ = proxy.cells;
        anyCell_ = true;
        return;
    }
    // This range only grows, as Unlink does not shrink it. It is an outer limit for queries, so a
    // stale one costs steps but loses no box.
    occupied_.x0 = std::min(occupied_.x0, proxy.cells.x0);
    occupied_.z0 = std::min(occupied_.z0, proxy.cells.z0);
    occupied_.x1 = std::max(occupied_.x1, proxy.cells.x1);
    occupied_.z1 = std::max(occupied_.z1, proxy.cells.z1);
}

void BroadphaseGrid::AddToCell(Cell& cell, uint32_t id) {
    const float top = proxies_[id].bounds.max.y;
    // Finds the first proxy with a lower top, which keeps the list descending: a new top of 3
    // among 5, 3, 1 goes between 3 and 1.
    auto at = std::upper_bound(cell.ids.begin(), cell.ids.end(), top,
                               [this](float t, uint32_t other) { return t > proxies_[other].bounds.max.y; });
    cell.ids.insert(at, id);
    cell.layers |= proxies_[id].layers;
}

void BroadphaseGrid::Unlink(uint32_t id) {
    Proxy& proxy = proxies_[id];
    if (proxy.large) {
        auto at = std::find(large_.begin(), large_.end(), id);
        if (at != large_.end()) large_.erase(at);
        return;
    }
    for (int x = proxy.cells.x0; x <= proxy.cells.x1; ++x) {
        for (int z = proxy.cells.z0; z <= proxy.cells.z1; ++z) {
            auto it = cells_.find(Key(x, z));
            if (it == cells_.end()) continue;
            Cell& cell = it->second;
            auto at = std::find(cell.ids.begin(), cell.ids.end(), id);
            if (at != cell.ids.end()) cell.ids.erase(at);
            // The cell's layers may keep a bit no proxy has any more; that only costs a look.
            if (cell.ids.empty()) cells_.erase(it);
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

// Narrows t0 and t1 to the stretch of the ray above the occupied rectangle. With cells 2 to 4 of
// size 1 on x, a ray from x = 0 along +x is inside from 2 to 5; the far edge is 5 because the last
// cell's own width counts.
bool BroadphaseGrid::ClipToOccupied(const glm::vec3& origin, const glm::vec3& direction, float& t0,
                                    float& t1) const {
    if (!anyCell_) return false;
    const float lo[2] = {occupied_.x0 * cellSize_, occupied_.z0 * cellSize_};
    const float hi[2] = {(occupied_.x1 + 1) * cellSize_, (occupied_.z1 + 1) * cellSize_};
    const float o[2] = {origin.x, origin.z};
    const float d[2] = {direction.x, direction.z};
    for (int i = 0; i < 2; ++i) {
        // A ray parallel to this pair of sides never crosses them, so it is between them all along
        // or not at all.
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

// Returns the nearest hit distance after this cell. For the early stop, take a ray straight down
// from y = 10 with best at 4: a box with its top at 5 is 5 below, so it and the lower ones cannot
// be nearer.
float BroadphaseGrid::VisitCell(const Cell& cell, const glm::vec3& origin, const glm::vec3& direction,
                                uint32_t mask, float best, const std::function<float(uint32_t)>& visit) {
    if (!(cell.layers & mask)) return best;
    const bool down = direction.y < 0.0f;
    for (uint32_t id : cell.ids) {
        const Proxy& proxy = proxies_[id];
        // Highest first: once a box's top is farther down than the best hit, so are the rest.
        if (down && (origin.y - proxy.bounds.max.y) > best * -direction.y) break;
        if ((proxy.layers & mask) && FirstVisit(id)) best = std::min(best, visit(id));
    }
    return best;
}

void BroadphaseGrid::VisitRay(const glm::vec3& origin, const glm::vec3& direction,
                              float maxDistance, uint32_t mask,
                              const std::function<float(uint32_t)>& visit) {
    NextStamp();
    float best = kInfinity;
    // Large boxes come first because a hit on one, such as the ground, can end the cell walk
    // sooner.
    for (uint32_t id : large_) {
        if (proxies_[id].layers & mask) best = std::min(best, visit(id));
    }
    float t = 0.0f;
    float end = maxDistance;
    if (!ClipToOccupied(origin, direction, t, end)) return;
    const glm::vec3 start = origin + direction * t;
    // A start on the far edge or moved by rounding can fall one cell outside: x = 5 gives cell 5
    // when the last is 4. Clamping brings it back.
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
            // An axis the ray does not move along is never crossed. A vertical ray has infinity on
            // both axes and so stops after one cell.
            next[i] = delta[i] = kInfinity;
            continue;
        }
        // From x = 0.25 with direction 0.5 and cell size 1, the first boundary is reached at (1 -
        // 0.25) / 0.5 = 1.5, and later ones follow every 2.
        const float boundary = (cell[i] + (d[i] > 0.0f ? 1 : 0)) * cellSize_;
        next[i] = (boundary - o[i]) / d[i];
        delta[i] = cellSize_ / std::abs(d[i]);
    }
    while (true) {
        auto it = cells_.find(Key(cell[0], cell[1]));
        if (it != cells_.end()) best = VisitCell(it->second, origin, direction, mask, best, visit);
        const int axis = next[0] < next[1] ? 0 : 1;
        const float leave = next[axis];
        // Boxes filed only in later cells are entered after this boundary, so a hit at or before
        // it cannot be beaten.
        if (leave > end || best <= leave) return;
        cell[axis] += step[axis];
        next[axis] += delta[axis];
        const bool inside = axis == 0 ? cell[0] >= occupied_.x0 && cell[0] <= occupied_.x1
                                      : cell[1] >= occupied_.z0 && cell[1] <= occupied_.z1;
        if (!inside) return;
    }
}

void BroadphaseGrid::VisitOverlap(const Aabb& box, uint32_t mask,
                                  const std::function<void(uint32_t)>& visit) {
    NextStamp();
    for (uint32_t id : large_) {
        if ((proxies_[id].layers & mask) && proxies_[id].bounds.Overlaps(box)) visit(id);
    }
    if (!anyCell_) return;
    CellRange range = RangeOf(box);
    // Cutting to the occupied range keeps a huge query box from looking up endless empty cells;
    // with no common part, the loops do not run.
    range.x0 = std::max(range.x0, occupied_.x0);
    range.z0 = std::max(range.z0, occupied_.z0);
    range.x1 = std::min(range.x1, occupied_.x1);
    range.z1 = std::min(range.z1, occupied_.z1);
    for (int x = range.x0; x <= range.x1; ++x) {
        for (int z = range.z0; z <= range.z1; ++z) {
            auto it = cells_.find(Key(x, z));
            if (it == cells_.end() || !(it->second.layers & mask)) continue;
            for (uint32_t id : it->second.ids) {
                const Proxy& proxy = proxies_[id];
                if ((proxy.layers & mask) && FirstVisit(id) && proxy.bounds.Overlaps(box)) visit(id);
            }
        }
    }
}

}  // namespace engine
