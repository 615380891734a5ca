// The camera's view as six planes, to skip draws of things that cannot show on screen.
#pragma once

#include <glm/glm.hpp>

namespace engine {

class ViewFrustum {
public:
    // From a view-projection with depth -1..1 (what Camera gives).
    explicit ViewFrustum(const glm::mat4& viewProj);

    // Whether the box [min, max] placed by model may show; false only when it is wholly outside
    // one plane, so a box near a corner may pass while hidden.
    bool Sees(const glm::vec3& min, const glm::vec3& max, const glm::mat4& model) const;

private:
    glm::vec4 planes_[6];
};

}  // namespace engine
