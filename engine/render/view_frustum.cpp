// Plane extraction from the view-projection rows and the box test against them.
#include "engine/render/view_frustum.h"

namespace engine {

ViewFrustum::ViewFrustum(const glm::mat4& viewProj) {
    const glm::mat4 t = glm::transpose(viewProj);
    // Left, right, bottom, top, near, far: -w <= x, y, z <= w in clip space.
    for (int axis = 0; axis < 3; ++axis) {
        planes_[axis * 2] = t[3] + t[axis];
        planes_[axis * 2 + 1] = t[3] - t[axis];
    }
}

bool ViewFrustum::Sees(const glm::vec3& min, const glm::vec3& max, const glm::mat4& model) const {
    glm::vec3 centre, half;
    Place(min, max, model, centre, half);
    return SeesBox(centre, half);
}

bool ViewFrustum::SeesBox(const glm::vec3& centre, const glm::vec3& half) const {
    for (const glm::vec4& p : planes_) {
        const glm::vec3 n(p);
        if (glm::dot(n, centre) + p.w + glm::dot(glm::abs(n), half) < 0.0f) return false;
    }
    return true;
}

void ViewFrustum::Place(const glm::vec3& min, const glm::vec3& max, const glm::mat4& model, glm::vec3& centre,
                        glm::vec3& half) {
    const glm::vec3 localHalf = (max - min) * 0.5f;
    centre = glm::vec3(model * glm::vec4((min + max) * 0.5f, 1.0f));
    const glm::mat3 axes(model);
    half = glm::abs(axes[0]) * localHalf.x + glm::abs(axes[1]) * localHalf.y + glm::abs(axes[2]) * localHalf.z;
}

}  // namespace engine
