// Opacity and input flags that apply to an element and everything below it.
#pragma once

#include "engine/core/behaviour.h"

namespace engine {

class CanvasGroup final : public Behaviour {
public:
    // Multiplies with the groups above.
    float alpha = 1.0f;
    // Off: nothing below can be hit, so touches pass through to the world.
    bool blocksRaycasts = true;
    // Off: elements below still show and block, but do not respond.
    bool interactable = true;
};

}  // namespace engine
