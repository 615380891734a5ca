// Where a moving box body touches the static boxes around it after one step's move.
#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/oriented_box.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

// One step's move of a body: its points before and after, and its box after (when it has one).
struct BodySweep {
    std::vector<glm::vec3> from;
    std::vector<glm::vec3> to;
    OrientedBox box;
    bool hasBox = false;
    glm::vec3 oldPosition{0.0f};
    glm::vec3 position{0.0f};
    glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};

    // Where a point fixed in the world was, seen from the body's new pose, before the step.
    glm::vec3 StaticBefore(const glm::vec3& q) const { return position + turn * (q - oldPosition); }
    // Where a point of the body was before the step.
    glm::vec3 BodyBefore(const glm::vec3& p) const {
        return oldPosition + glm::inverse(turn) * (p - position);
    }
};

struct BodyContact {
    glm::vec3 point;
    // Which way the body must go to leave, and how far it is in.
    glm::vec3 normal;
    float depth;
};

class ContactFinder {
public:
    // Corners of each box inside the other, and where edges of each cross into the other, among
    // the static boxes on the body's collision mask. A point that crossed a face this step is
    // sent back out through that face, however deep it went.
    static std::vector<BodyContact> Find(PhysicsWorld& world, const Rigidbody& body,
                                         const BodySweep& sweep);
};

}  // namespace engine
