// What the last frame cost: draw calls, instances, triangles.
#pragma once

#include <cstdint>

namespace engine {

struct RenderStats {
    int64_t frames = 0;
    // Every draw submitted in the last frame, shadow pass included.
    int drawCalls = 0;
    int shadowDrawCalls = 0;
    // Objects drawn in the last frame's main pass (an instanced draw counts each copy).
    int instances = 0;
    int64_t triangles = 0;
    // Triangles drawn into the sun's depth maps in the last frame.
    int64_t shadowTriangles = 0;
};

}  // namespace engine
