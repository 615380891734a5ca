// A navigation agent that walks straight at its destination, kept inside a walkable box.
#include "game/framework/behaviour_tree/straight_line_agent.h"

#include <glm/glm.hpp>

#include "engine/core/transform.h"
#include "engine/time/time.h"

namespace Pello::BehaviourTree {

// Turns a destination into a clamped path end, then moves the agent toward it by speed times frame
// time in Update. The path is kept after arrival, so PathEndPosition goes on reporting that end.
void StraightLineAgent::SetDestination(const glm::vec3& destination) {
    pathEnd_ = glm::clamp(destination, walkableMin, walkableMax);
    hasPath_ = true;
}

glm::vec3 StraightLineAgent::PathEndPosition() const {
    return hasPath_ ? pathEnd_ : transform().Position();
}

void StraightLineAgent::Update() {
    if (!hasPath_) return;
    const glm::vec3 position = transform().Position();
    const glm::vec3 toEnd = pathEnd_ - position;
    const float distance = glm::length(toEnd);
    const float step = speed * engine::Time::DeltaTime();
    // The last step lands on the end instead of overshooting; this branch also takes a distance of
    // 0, which would otherwise divide by zero.
    transform().SetPosition(distance <= step ? pathEnd_ : position + toEnd * (step / distance));
}

}  // namespace Pello::BehaviourTree
