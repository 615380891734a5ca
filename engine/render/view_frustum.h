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
    // The same for a world box given by its centre and half size.
    bool SeesBox(const glm::vec3& centre, const glm::vec3& half) const;

    // The world box (centre, half size) around the box [min, max] placed by model.
    static void Place(const glm::vec3& min, const glm::vec3& max, const glm::mat4& model, glm::vec3& centre,
                      glm::vec3& half);

private:
    glm::vec4 planes_[6];
};

}  // namespace engine
