// A uniform grid over x and z that finds which boxes a ray or a box may touch.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/aabb.h"

namespace engine {

// Each proxy carries layer bits so whole cells can be passed over by a mask. A cell keeps its
// proxies highest first, so a downward ray stops at the first box below its nearest hit.
class BroadphaseGrid {
public:
    // Boxes spanning more cells than this (the ground, say) go to one list every query visits.
    static constexpr int kMaxCellsPerProxy = 256;

    explicit BroadphaseGrid(float cellSize = 1.0f);

    // Ids are small and reused after Remove.
    uint32_t Insert(const Aabb& bounds, uint32_t layerBits);
    void Update(uint32_t id, const Aabb& bounds, uint32_t layerBits);
    void Remove(uint32_t id);
    size_t Count() const { return live_; }

    // Visits every proxy on the mask that the ray may hit, each once, cell by cell from the
    // origin. The visitor returns the distance of the nearest hit so far; nothing beyond it is
    // visited. A slanted ray walks every cell between it and the hit or the far side of the
    // area ever occupied, so long sideways rays over a wide, sparse index cost more.
    void VisitRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                  uint32_t mask, const std::function<float(uint32_t)>& visit);
    // Visits every proxy on the mask whose bounds overlap the box, each once.
    void VisitOverlap(const Aabb& box, uint32_t mask, const std::function<void(uint32_t)>& visit);

private:
    struct CellRange {
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
        bool operator==(const CellRange&) const = default;
        int64_t Cells() const { return int64_t(x1 - x0 + 1) * int64_t(z1 - z0 + 1); }
    };
    struct Proxy {
        Aabb bounds;
        CellRange cells;
        uint32_t layers = 0;
        uint32_t stamp = 0;
        bool large = false;
        bool live = false;
    };
    struct Cell {
        std::vector<uint32_t> ids;
        uint32_t layers = 0;
    };

    CellRange RangeOf(const Aabb& bounds) const;
    void Link(uint32_t id);
    void Unlink(uint32_t id);
    void AddToCell(Cell& cell, uint32_t id);
    static uint64_t Key(int x, int z);
    void NextStamp();
    // Marks the proxy seen by the current query; false when it already was.
    bool FirstVisit(uint32_t id);
    bool ClipToOccupied(const glm::vec3& origin, const glm::vec3& direction, float& t0,
                        float& t1) const;
    float VisitCell(const Cell& cell, const glm::vec3& origin, const glm::vec3& direction,
                    uint32_t mask, float best, const std::function<float(uint32_t)>& visit);

    float cellSize_;
    std::vector<Proxy> proxies_;
    std::vector<uint32_t> freeIds_;
    std::vector<uint32_t> large_;
    std::unordered_map<uint64_t, Cell> cells_;
    CellRange occupied_;
    bool anyCell_ = false;
    uint32_t stamp_ = 0;
    size_t live_ = 0;
};

}  // namespace engine
