// A press-like bounce: quick toward the target, slow back, the ripple at the moment of touch.
#include "game/tutorial/tutorial_hand_bounce.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/time/time.h"

void TutorialHandBounce::OnEnable() { phase_ = 0.0f; }

void TutorialHandBounce::Update() {
    phase_ = std::fmod(phase_ + engine::Time::UnscaledDeltaTime() / kPeriod, 1.0f);
    // Away from the target and back: 0 touches, 1 is the far end.
    const float away = 0.5f - 0.5f * std::cos(phase_ * 6.2831853f);
    if (glyph) glyph->anchoredPosition = glyphRest - glm::vec2(0.0f, kTravel * away);
    if (ripple && rippleImage) {
        const float grow = std::fmod(phase_ + 0.5f, 1.0f);
        ripple->transform().SetLocalScale(glm::vec3(0.4f + 0.9f * grow));
        rippleImage->color.w = 0.55f * (1.0f - grow);
    }
}
