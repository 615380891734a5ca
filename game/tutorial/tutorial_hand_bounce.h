// The hand's soft bounce toward what it points at, and the ripple under its fingertip, on the
// real clock so the frozen game does not stop them.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

class TutorialHandBounce : public engine::Behaviour {
public:
    static constexpr float kPeriod = 0.9f;    // real seconds
    static constexpr float kTravel = 34.0f;   // canvas units

    // Moved along the hand's length.
    engine::Ref<engine::RectTransform> glyph;
    // Grows and fades under the fingertip once per bounce.
    engine::Ref<engine::RectTransform> ripple;
    engine::Ref<engine::Image> rippleImage;
    glm::vec2 glyphRest{0.0f};

    void OnEnable() override;
    void Update() override;

private:
    float phase_ = 0.0f;
};
