// What a renderer needs to pose a rig this frame: the state, its phase and the crossfade.
#pragma once

#include <string_view>

namespace engine {

struct AnimPose {
    // State names; `previous` is empty outside a crossfade.
    std::string_view state;
    std::string_view previous;
    // Position in the cycle, 0..1 (looping states wrap, one-shot states hold at 1).
    float phase = 0.0f;
    float previousPhase = 0.0f;
    // Weight of `state`, rising from 0 to 1 during a crossfade; the previous pose gets the rest.
    float weight = 1.0f;
};

}  // namespace engine
