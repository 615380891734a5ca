// Pointing limbs and the head at their goals in the frame of the joints' common parent, which is
// read once per pass: a crew of hundreds runs this every frame.
#include "game/minions/minion_ik_solver.h"

#include <algorithm>

#include <glm/gtx/quaternion.hpp>

#include "engine/core/math3d.h"

namespace {

constexpr glm::vec3 kDown{0.0f, -1.0f, 0.0f};
constexpr glm::vec3 kFront{0.0f, 0.0f, 1.0f};

// The goal's direction from the joint, in the parent's frame; zero when they coincide.
glm::vec3 Direction(const glm::mat4& toParent, const engine::Transform& joint, const glm::vec3& world) {
    const glm::vec3 d = glm::vec3(toParent * glm::vec4(world, 1.0f)) - joint.LocalPosition();
    return glm::dot(d, d) < 1e-10f ? glm::vec3(0.0f) : glm::normalize(d);
}

glm::quat AimIn(const glm::vec3& dir, const glm::vec3& hintDir, float hintWeight) {
    glm::quat swing = glm::rotation(kDown, dir);
    if (hintWeight <= 0.0f || hintDir == glm::vec3(0.0f)) return swing;
    // Turn about the limb so its front faces the hint as far as the hint lies off the limb.
    const glm::vec3 side = hintDir - dir * glm::dot(hintDir, dir);
    const glm::vec3 front = swing * kFront;
    const glm::vec3 facing = front - dir * glm::dot(front, dir);
    if (glm::dot(side, side) < 1e-8f || glm::dot(facing, facing) < 1e-8f) return swing;
    const glm::quat roll = glm::rotation(glm::normalize(facing), glm::normalize(side));
    return glm::slerp(swing, roll * swing, std::clamp(hintWeight, 0.0f, 1.0f));
}

glm::mat4 ToParent(const engine::Transform& joint) {
    const engine::Transform* parent = joint.Parent();
    return parent ? glm::inverse(parent->LocalToWorldMatrix()) : glm::mat4(1.0f);
}

}  // namespace

glm::quat MinionIkSolver::Aim(const engine::Transform& joint, const glm::vec3& goal, const glm::vec3& hint,
                              float hintWeight) {
    const glm::mat4 toParent = ToParent(joint);
    const glm::vec3 dir = Direction(toParent, joint, goal);
    if (dir == glm::vec3(0.0f)) return joint.LocalRotation();
    return AimIn(dir, Direction(toParent, joint, hint), hintWeight);
}

glm::quat MinionIkSolver::Look(const engine::Transform& joint, const glm::vec3& at) {
    const glm::vec3 dir = Direction(ToParent(joint), joint, at);
    return dir == glm::vec3(0.0f) ? joint.LocalRotation() : engine::LookRotation(dir);
}

void MinionIkSolver::Apply(const IkGoals& goals) const {
    // Every joint of the rig hangs from the same parent, so one inverse serves them all.
    const engine::Transform* anyJoint = head.Get();
    for (int i = 0; !anyJoint && i < IkGoals::kLimbs; ++i) anyJoint = limbs[i].Get();
    if (!anyJoint) return;
    const glm::mat4 toParent = ToParent(*anyJoint);
    for (int i = 0; i < IkGoals::kLimbs; ++i) {
        const IkGoals::Limb& goal = goals.limbs[static_cast<size_t>(i)];
        engine::Transform* joint = limbs[i].Get();
        const float w = std::clamp(goal.positionWeight, 0.0f, 1.0f);
        if (!joint || w <= 0.0f) continue;
        const glm::vec3 dir = Direction(toParent, *joint, goal.position);
        if (dir == glm::vec3(0.0f)) continue;
        const glm::vec3 hint = goal.hintWeight > 0.0f ? Direction(toParent, *joint, goal.hint) : glm::vec3(0.0f);
        joint->SetLocalRotation(glm::slerp(joint->LocalRotation(), AimIn(dir, hint, goal.hintWeight), w));
    }
    engine::Transform* h = head.Get();
    const float look = std::clamp(goals.lookAtWeight, 0.0f, 1.0f);
    if (!h || look <= 0.0f) return;
    const glm::vec3 dir = Direction(toParent, *h, goals.lookAt);
    if (dir != glm::vec3(0.0f)) h->SetLocalRotation(glm::slerp(h->LocalRotation(), engine::LookRotation(dir), look));
}
