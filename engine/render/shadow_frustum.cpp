// Fitting and texel snapping of the shadow box.
#include "engine/render/shadow_frustum.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

// Builds the orthographic light matrix for the shadow map and maps world boxes onto its texels.
// Fit is stateless; Follow wraps it with a remembered matrix, and refits only when its kept
// sphere, direction or map size no longer suits. TexelRect takes such a matrix and must get the
// same map size.
constexpr float kRadiusStep = 4.0f;
// Room added on every side when following, in world units.
constexpr float kFollowMargin = 2.0f;

}  // namespace

glm::mat4 ShadowFrustum::Fit(const glm::vec3& direction, const glm::vec3& min, const glm::vec3& max,
                             int mapSize) {
    const glm::vec3 dir = glm::normalize(direction);
    const float rawRadius = glm::length(max - min) * 0.5f;
    // Stepping the radius keeps the texel size constant through small changes: a half diagonal of
    // 5 gives 8, and so does 7.
    const float radius = std::ceil(std::max(rawRadius, 1.0f) / kRadiusStep) * kRadiusStep;
    // A nearly vertical light would be parallel to the y axis and leave lookAt no sideways axis,
    // so z serves as up.
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // Orientation only: snapping happens in the light's own axes.
    const glm::mat4 rotation = glm::lookAtLH(glm::vec3(0.0f), dir, up);
    glm::vec3 centre = glm::vec3(rotation * glm::vec4((min + max) * 0.5f, 1.0f));
    const float texel = 2.0f * radius / static_cast<float>(mapSize);
    // Whole-texel moves keep still geometry on the same sample points. Depth needs no snapping.
    centre.x = std::floor(centre.x / texel) * texel;
    centre.y = std::floor(centre.y / texel) * texel;
    const glm::mat4 projection = glm::orthoLH_NO(centre.x - radius, centre.x + radius, centre.y - radius,
                                                 centre.y + radius, centre.z - radius, centre.z + radius);
    return projection * rotation;
}

glm::mat4 ShadowFrustum::Follow(const glm::vec3& direction, const glm::vec3& min, const glm::vec3& max,
                                int mapSize) {
    const glm::vec3 centre = (min + max) * 0.5f;
    const float radius = glm::length(max - min) * 0.5f;
    const bool inside = glm::distance(centre, centre_) + radius <= radius_;
    // The lower bound drops a box grown too large, which would waste resolution.
    if (kept_ && inside && radius >= radius_ * 0.5f && direction == direction_ && mapSize == mapSize_) {
        return matrix_;
    }
    const glm::vec3 lo = min - kFollowMargin, hi = max + kFollowMargin;
    kept_ = true;
    direction_ = direction;
    centre_ = centre;
    // This is the padded radius before Fit rounds it up.
    radius_ = glm::length(hi - lo) * 0.5f;
    mapSize_ = mapSize;
    matrix_ = Fit(direction, lo, hi, mapSize);
    return matrix_;
}

glm::ivec4 ShadowFrustum::TexelRect(const glm::mat4& lightViewProj, const glm::vec3& min, const glm::vec3& max,
                                    int mapSize, int pad) {
    glm::vec2 lo(0.0f), hi(0.0f);
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec4 p = lightViewProj * glm::vec4((corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y,
                                                      (corner & 4) ? max.z : min.z, 1.0f);
        const glm::vec2 texel = (glm::vec2(p) * 0.5f + 0.5f) * static_cast<float>(mapSize);
        // The first corner seeds both bounds; starting from zero would stretch the rectangle to
        // texel 0.
        lo = corner == 0 ? texel : glm::min(lo, texel);
        hi = corner == 0 ? texel : glm::max(hi, texel);
    }
    // Rounds outward, then pads, then clips: 10.3 to 20.6 with pad 2 gives 8 to 23, width 15.
    const glm::ivec2 a = glm::clamp(glm::ivec2(glm::floor(lo)) - pad, 0, mapSize);
    const glm::ivec2 b = glm::clamp(glm::ivec2(glm::ceil(hi)) + pad, 0, mapSize);
    return {a.x, a.y, std::max(b.x - a.x, 0), std::max(b.y - a.y, 0)};
}

}  // namespace engine
