// The IK pass on a minion's rig: each one-bone limb swings to point at its goal and turns its
// bend toward its hint, and the head turns to its look-at, each blended over the animated pose.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/minions/ik_goals.h"

class MinionIkSolver {
public:
    // Left arm, right arm, left leg, right leg, as IkGoals orders its limbs.
    engine::Ref<engine::Transform> limbs[IkGoals::kLimbs];
    engine::Ref<engine::Transform> head;

    void Apply(const IkGoals& goals) const;

    // The local rotation that points a limb hanging along -y from `joint` at `goal`, its front
    // (+z) turned toward `hint` when hintWeight > 0; the joint's parent frame is used.
    static glm::quat Aim(const engine::Transform& joint, const glm::vec3& goal, const glm::vec3& hint, float hintWeight);
    static glm::quat Look(const engine::Transform& joint, const glm::vec3& at);
};
