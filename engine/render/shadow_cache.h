// Decides which shadow casters can stay in a cached depth map and when that map must be redrawn.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/render_queue.h"

namespace engine {

// Drawing the sun's depth map is the dearest part of a frame on a software rasteriser, and the
// building and scaffolds change rarely. Casters whose transforms have been still for a while are
// drawn once into a static map; the moving ones (minions, flying pieces) are drawn each frame
// over a copy of it.
class ShadowCache {
public:
    // Frames a batch's transforms must stay unchanged before it joins the static map.
    static constexpr int kSettleFrames = 30;

    struct Plan {
        // Indices into the frame's batches that cast shadows.
        std::vector<size_t> staticCasters;
        std::vector<size_t> movingCasters;
        // The static map no longer matches its casters (or the light moved).
        bool redrawStatic = false;
        // Only static meshes changed in place (a voxel chunk rebuilt): just the part of the map
        // under this world box needs drawing again.
        bool partial = false;
        glm::vec3 dirtyMin{0.0f};
        glm::vec3 dirtyMax{0.0f};
    };

    // Sorts this frame's casters; call once per frame with shadows on.
    Plan Update(const std::vector<DrawBatch>& batches, const glm::mat4& lightViewProj);
    // Forgets the static map, so the next frame redraws it.
    void Invalidate() { staticSignature_ = 0; }

private:
    struct Track {
        uint64_t transformsHash = 0;
        int64_t changedAt = 0;
        int64_t seenAt = 0;
        uint64_t meshVersion = 0;
        glm::vec3 boundsMin{0.0f};
        glm::vec3 boundsMax{0.0f};
    };

    // Notes a static batch's mesh version and bounds; widens the dirty box when its mesh changed.
    void TrackStatic(const DrawBatch& batch, Track& track, Plan& plan, bool& dirty);

    std::unordered_map<uint64_t, Track> tracks_;
    uint64_t staticSignature_ = 0;
    int64_t frame_ = 0;
};

}  // namespace engine
