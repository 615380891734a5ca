// The ease is one tween per bar, killed by its id before the next one starts.
#include "game/ui/progress_bar.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_screen_rect.h"

// Percent takes the new target at once, while VisualPercent follows as the tween calls Show on
// each step. Show records the share before it looks for an image, so LivePosition follows the
// eased value even when nothing can be drawn.
void ProgressBar::SetPercent(float val, bool isInstant) {
    Percent = std::clamp(val, 0.0f, 1.0f);
    if (OnPercentUpdate) OnPercentUpdate(isInstant, Percent);
    const std::string id = "progressBar" + std::to_string(gameObject().InstanceId());
    if (engine::TweenManager::Exists()) engine::TweenManager::Current().Kill(id);
    if (isInstant) {
        Show(Percent);
        return;
    }
    // The callback tests this reference on each step, so a tween that outlasts the bar draws
    // nothing.
    const engine::Ref<ProgressBar> self = this;
    engine::Tweens::Float(self, VisualPercent, Percent, kEaseTime,
                          [self](float p) {
                              if (self) self->Show(p);
                          })
        .SetEase(engine::Ease::OutSine)
        .SetId(id);
}

void ProgressBar::Show(float p) {
    VisualPercent = p;
    if (!fillImage) return;
    if (isFilled) {
        fillImage->fillAmount = p;
        return;
    }
    auto* rect = fillImage->gameObject().GetComponent<engine::RectTransform>();
    if (!rect || !minPoint || !maxPoint) return;
    // Both ends are measured from the image's own anchored position. With the image and minPoint
    // at x 10 and maxPoint at x 210, from is 0 and to is 200, so p = 0.25 gives a width of 50.
    const glm::vec2 from = minPoint->anchoredPosition - rect->anchoredPosition;
    const glm::vec2 to = maxPoint->anchoredPosition - rect->anchoredPosition;
    if (isVertical) {
        rect->sizeDelta.y = from.y + (to.y - from.y) * p;
    } else {
        rect->sizeDelta.x = from.x + (to.x - from.x) * p;
    }
}

glm::vec2 ProgressBar::LivePosition() const {
    if (!minPoint || !maxPoint) return glm::vec2(0.0f);
    const auto a = engine::CanvasRectOf(minPoint->gameObject());
    const auto b = engine::CanvasRectOf(maxPoint->gameObject());
    if (!a || !b) return glm::vec2(0.0f);
    return a->Center() + (b->Center() - a->Center()) * std::clamp(VisualPercent, 0.0f, 1.0f);
}
