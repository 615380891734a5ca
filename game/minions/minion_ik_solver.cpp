// Pointing limbs and the head at their goals in the joints' parent frames.
#include "game/minions/minion_ik_solver.h"

#include <algorithm>

#include <glm/gtx/quaternion.hpp>

#include "engine/core/math3d.h"

namespace {

constexpr glm::vec3 kDown{0.0f, -1.0f, 0.0f};

glm::quat ParentRotation(const engine::Transform& joint) {
    const engine::Transform* parent = joint.Parent();
    return parent ? parent->Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

}  // namespace

glm::quat MinionIkSolver::Aim(const engine::Transform& joint, const glm::vec3& goal, const glm::vec3& hint,
                              float hintWeight) {
    const glm::quat toParent = glm::inverse(ParentRotation(joint));
    const glm::vec3 reach = toParent * (goal - joint.Position());
    if (glm::dot(reach, reach) < 1e-8f) return joint.LocalRotation();
    const glm::vec3 dir = glm::normalize(reach);
    glm::quat swing = glm::rotation(kDown, dir);
    if (hintWeight > 0.0f) {
        // Turn about the limb so its front faces the hint as far as the hint lies off the limb.
        const glm::vec3 toHint = toParent * (hint - joint.Position());
        const glm::vec3 side = toHint - dir * glm::dot(toHint, dir);
        const glm::vec3 front = swing * glm::vec3(0.0f, 0.0f, 1.0f);
        if (glm::dot(side, side) > 1e-8f) {
            const glm::quat roll = glm::rotation(glm::normalize(front - dir * glm::dot(front, dir)), glm::normalize(side));
            swing = glm::slerp(swing, roll * swing, std::clamp(hintWeight, 0.0f, 1.0f));
        }
    }
    return swing;
}

glm::quat MinionIkSolver::Look(const engine::Transform& joint, const glm::vec3& at) {
    const glm::vec3 dir = glm::inverse(ParentRotation(joint)) * (at - joint.Position());
    if (glm::dot(dir, dir) < 1e-8f) return joint.LocalRotation();
    return engine::LookRotation(glm::normalize(dir));
}

void MinionIkSolver::Apply(const IkGoals& goals) const {
    for (int i = 0; i < IkGoals::kLimbs; ++i) {
        const IkGoals::Limb& goal = goals.limbs[static_cast<size_t>(i)];
        engine::Transform* joint = limbs[i].Get();
        const float w = std::clamp(goal.positionWeight, 0.0f, 1.0f);
        if (!joint || w <= 0.0f) continue;
        const glm::quat aim = Aim(*joint, goal.position, goal.hint, goal.hintWeight);
        joint->SetLocalRotation(glm::slerp(joint->LocalRotation(), aim, w));
    }
    engine::Transform* h = head.Get();
    const float look = std::clamp(goals.lookAtWeight, 0.0f, 1.0f);
    if (h && look > 0.0f) h->SetLocalRotation(glm::slerp(h->LocalRotation(), Look(*h, goals.lookAt), look));
}
