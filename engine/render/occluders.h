// Solid boxes that hide what lies wholly behind them as the camera sees it, for skipping draws.
#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Occluders {
public:
    // Forgets the last frame's occluders; those added next are seen from a camera at eye looking
    // along forward, whose picture starts nearPlane in front of it.
    void Begin(const glm::vec3& eye, const glm::vec3& forward, float nearPlane);
    // A box [lo, hi] placed by model that is wholly opaque: every ray into it ends on a surface
    // drawn at or before its boundary. Its broad side facing the camera becomes the occluder,
    // taken inset (model units) inside its edges: where faces meet, a hairline crack may let
    // a pixel through. Nothing is added when the camera is level with that side or the near
    // plane cuts it.
    void AddSolidBox(const glm::mat4& model, const glm::vec3& lo, const glm::vec3& hi, float inset = 0.0f);

    // Whether the world box (centre, half size) lies wholly in the shadow of one occluder as
    // seen from the eye: beyond its face and inside the pyramid from the eye through its edges.
    bool Hides(const glm::vec3& centre, const glm::vec3& half) const;
    size_t Count() const { return sides_.size(); }

private:
    // The four sides of an occluder's pyramid, planes through the eye; inside is where every
    // plane's n . p + w is positive.
    struct Sides {
        glm::vec4 planes[4];
    };
    void AddFace(const glm::vec3 (&corners)[4]);

    glm::vec3 eye_{0.0f};
    glm::vec3 forward_{0.0f, 0.0f, -1.0f};
    float near_ = 0.0f;
    // The faces' planes, component by component: most boxes are in front of most faces, and
    // this test runs for every object drawn, so it is kept to a few straight loops.
    std::vector<float> faceX_, faceY_, faceZ_, faceW_;
    std::vector<Sides> sides_;
};

}  // namespace engine
