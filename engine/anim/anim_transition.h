// A move from one state (or from any state) to another when all its conditions hold.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/anim_condition.h"

namespace engine {

struct AnimTransition {
    // Empty: from any state.
    std::string from;
    std::string to;
    // All must hold; triggers among them are used up when the transition is taken.
    std::vector<AnimCondition> conditions;
    // When set, the transition waits until the source state has played this many cycles
    // (normalised time, 1 = one full cycle).
    std::optional<float> exitTime;
    // Seconds of crossfade from the previous pose.
    float duration = 0.15f;
    // For an any-state transition into the state already playing: restart it. Without this the
    // conditions still use up their triggers, but the state plays on undisturbed.
    bool canTransitionToSelf = false;
};

}  // namespace engine
