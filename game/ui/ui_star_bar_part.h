// One star of a star bar: its fill, and the lit icon once it is full.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

class UiStarBarPart : public engine::Behaviour {
public:
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::GameObject> iconOff;
    engine::Ref<engine::GameObject> iconOn;
    bool isFilled = false;

    // A full star keeps still until the bar is reset.
    void UpdateBar(float ratio);
    // Empty and unlit, and ready to fill again.
    void ResetBar();
};
