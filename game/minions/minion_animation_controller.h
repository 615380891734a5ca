// The minion's animation front: fires the animator's named parameters for each kind of action.
#pragma once

#include <array>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class MinionAnimationController : public engine::Behaviour {
public:
    static constexpr std::string_view Walk = "walk";
    static constexpr std::string_view Climb = "climb";
    static constexpr std::string_view ClimbDir = "climbDir";
    static constexpr std::string_view Idle = "idle";
    static constexpr std::string_view Dance = "Dance";
    // Fades the carry pose in over the others while blocks are held.
    static constexpr std::string_view Carry = "carry";

    engine::Ref<engine::Animator> animator;

    void PlayWait();
    void PlayWalk();
    void PlayClimbUp();
    void PlayClimbDown();
    void PlayDance();
    void SetCarry(bool carrying);

private:
    enum Parameter { kWalk, kClimb, kClimbDir, kIdle, kDance, kCarry, kParameterCount };
    static constexpr int kUnknown = -2;

    engine::Animator* Get() const { return animator.Get(); }
    // The parameter's index in the animator's graph, looked up on first use in each graph: every
    // leg of the work loop fires one.
    int Id(const engine::Animator& a, Parameter parameter);

    const engine::AnimatorGraph* idsGraph_ = nullptr;
    std::array<int, kParameterCount> ids_{};
};
