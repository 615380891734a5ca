// The bars' fades and slides on game time, and the share of the limit an amount fills.
#pragma once

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace UiBarMotion {

inline float Share(float amount, float limit) { return limit > 0.0f ? std::clamp(amount / limit, 0.0f, 1.0f) : 0.0f; }

inline engine::Tween Fade(const engine::Ref<engine::CanvasGroup>& group, float to, float duration) {
    return engine::Tweens::Float(
        group, [group] { return group ? group->alpha : 0.0f; },
        [group](float a) {
            if (group) group->alpha = a;
        },
        to, duration);
}

inline engine::Tween Slide(engine::RectTransform* rect, glm::vec2 to, float duration) {
    const engine::Ref<engine::RectTransform> target = rect;
    const glm::vec2 from = rect->anchoredPosition;
    return engine::Tweens::Float(target, 0.0f, 1.0f, duration, [target, from, to](float t) {
        if (target) target->anchoredPosition = from + (to - from) * t;
    });
}

// How a bar goes away: its fade's length, and how far left it slides in how long.
struct Exit {
    float fadeTime, slideBy, slideTime;
};

// Stops the bar's motion and hides it at once, or fades and slides it out by the exit.
inline void Leave(engine::RectTransform* rect, const engine::Ref<engine::CanvasGroup>& group, engine::Tween& fade,
                  engine::Tween& move, bool isInstant, const Exit& exit) {
    fade.Kill();
    move.Kill();
    if (isInstant) {
        if (group) group->alpha = 0.0f;
        return;
    }
    fade = Fade(group, 0.0f, exit.fadeTime);
    if (rect) move = Slide(rect, rect->anchoredPosition - glm::vec2(exit.slideBy, 0.0f), exit.slideTime);
}

}  // namespace UiBarMotion
