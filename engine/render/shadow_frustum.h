// The sun's view for the shadow map: an orthographic box around the shadow casters.
#pragma once

#include <glm/glm.hpp>

namespace engine {

class ShadowFrustum {
public:
    // Light view-projection (depth -1..1) that holds a sphere around [min, max], seen along
    // direction. The radius grows in steps and the centre snaps to whole texels of a map of
    // mapSize pixels, so moving casters do not make the shadow edges crawl.
    static glm::mat4 Fit(const glm::vec3& direction, const glm::vec3& min, const glm::vec3& max, int mapSize);
};

}  // namespace engine
