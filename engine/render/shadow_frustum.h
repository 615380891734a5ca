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

    // Fit with some room to spare, kept while the casters stay inside it and it is not far too
    // big: a walking crew then leaves the cached shadow map of the building valid.
    glm::mat4 Follow(const glm::vec3& direction, const glm::vec3& min, const glm::vec3& max, int mapSize);

    // The texels of a mapSize map that the world box [min, max] covers, grown by pad texels on
    // every side and clipped to the map: x, y, width, height (width 0 when off the map).
    static glm::ivec4 TexelRect(const glm::mat4& lightViewProj, const glm::vec3& min, const glm::vec3& max,
                                int mapSize, int pad);

private:
    bool kept_ = false;
    glm::vec3 direction_{0.0f};
    glm::vec3 centre_{0.0f};
    float radius_ = 0.0f;
    int mapSize_ = 0;
    glm::mat4 matrix_{1.0f};
};

}  // namespace engine
