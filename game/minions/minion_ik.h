// Where a minion's hands, feet and head reach while it works: hands and feet on the ladder's
// rails and rungs while it climbs, hands round the carried stack, the head toward the block it
// is about to place. The weights fade in and out as it changes what it does.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/minions/character_ik_controller.h"
#include "game/minions/minion_ik_solver.h"

class MinionController;
class MinionVisual;

class MinionIK : public engine::Behaviour {
public:
    static constexpr float kBlendSeconds = 0.2f;
    // The head turns to a block this close before it is placed.
    static constexpr float kLookDistance = 4.0f;

    enum class Grip { None, Ladder, Stack };

    engine::Ref<CharacterIKController> ik;
    MinionIkSolver solver;

    // What the minion's hands hold now, from its state.
    static Grip GripFor(const MinionController& minion);
    Grip CurrentGrip() const { return grip_; }

    void Start() override;
    void Update() override;
    // Run by the visual right after it posed the rig from the animator.
    void Solve();

private:
    void SetGrip(Grip grip);
    void PlaceOnLadder(float phase);
    void PlaceOnStack();
    void LookAtBlock();

    engine::Ref<MinionController> minion_;
    engine::Ref<MinionVisual> visual_;
    engine::Ref<engine::Animator> animator_;
    Grip grip_ = Grip::None;
    bool looking_ = false;
};
