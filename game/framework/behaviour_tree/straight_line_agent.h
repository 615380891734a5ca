// A navigation agent that walks straight at its destination, kept inside a walkable box.
#pragma once

#include <glm/vec3.hpp>
#include <limits>

#include "engine/core/behaviour.h"

namespace Pello::BehaviourTree {

class StraightLineAgent : public engine::Behaviour {
public:
    // The path ends at the point of the walkable box nearest to the destination, so a place
    // outside the box is reported by a path end that falls short of it.
    void SetDestination(const glm::vec3& destination);
    // Where the current path ends; the agent's own position before any path is asked.
    glm::vec3 PathEndPosition() const;
    bool HasPath() const { return hasPath_; }

    void Update() override;

    // Units per second of scaled game time.
    float speed = 3.5f;
    glm::vec3 walkableMin{-std::numeric_limits<float>::infinity()};
    glm::vec3 walkableMax{std::numeric_limits<float>::infinity()};

private:
    glm::vec3 pathEnd_{0.0f};
    bool hasPath_ = false;
};

}  // namespace Pello::BehaviourTree
