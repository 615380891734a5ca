// Four shades around the hole and a thin frame on its edge, laid out in canvas units.
#include "game/tutorial/tutorial_spotlight.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace {

// Darkens the canvas with up to four rectangles that leave a hole, and frames the hole with four
// thin bars. Show lays them out, activates the group and fades it in, while Layout only moves
// them. Holes arrive in screen pixels and are divided by the canvas scale before any piece is
// placed. A hole reaching past the screen edge would give a shade a negative size, which is
// clamped to zero.
void Place(engine::RectTransform* rect, glm::vec2 at, glm::vec2 size) {
    if (!rect) return;
    rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec2(0.0f);
    rect->anchoredPosition = at;
    rect->sizeDelta = glm::max(size, glm::vec2(0.0f));
}

}  // namespace

void TutorialSpotlight::Show(std::optional<engine::UiRect> screenHole) {
    Layout(screenHole);
    if (group) group->gameObject().SetActive(true);
    Fade(1.0f);
}

void TutorialSpotlight::Layout(std::optional<engine::UiRect> screenHole) {
    std::optional<engine::UiRect> hole;
    if (screenHole && canvas) {
        const float scale = canvas->ScaleFactor(canvas->ScreenSize());
        // At a scale of 2, an edge pair of 200 and 400 pixels becomes 100 and 200 units, then 84
        // and 216 with the margin.
        hole = engine::UiRect{screenHole->min / scale - kMargin, screenHole->max / scale + kMargin};
    }
    LayoutInCanvas(hole);
}

void TutorialSpotlight::Hide() { Fade(0.0f); }

void TutorialSpotlight::LayoutInCanvas(std::optional<engine::UiRect> hole) {
    const glm::vec2 size = canvas ? canvas->Size(canvas->ScreenSize()) : glm::vec2(0.0f);
    for (auto& piece : ring) {
        if (piece) piece->gameObject().SetActive(hole.has_value());
    }
    if (!hole) {
        Place(shades[0].Get(), {0.0f, 0.0f}, size);
        // The unused shades are collapsed, or they would keep the shape of an earlier hole and
        // darken parts of the screen twice.
        for (int i = 1; i < 4; ++i) Place(shades[static_cast<size_t>(i)].Get(), {0.0f, 0.0f}, {0.0f, 0.0f});
        return;
    }
    const glm::vec2 lo = hole->min, hi = hole->max;
    // Bottom and top span the full width, left and right only the height of the hole, so the
    // translucent shades do not overlap.
    Place(shades[0].Get(), {0.0f, 0.0f}, {size.x, lo.y});
    Place(shades[1].Get(), {0.0f, hi.y}, {size.x, size.y - hi.y});
    Place(shades[2].Get(), {0.0f, lo.y}, {lo.x, hi.y - lo.y});
    Place(shades[3].Get(), {hi.x, lo.y}, {size.x - hi.x, hi.y - lo.y});
    const float w = kRingWidth;
    // The frame lies outside the hole. The bottom and top bars are longer by one ring width at
    // each end to fill the corners.
    Place(ring[0].Get(), {lo.x - w, lo.y - w}, {hi.x - lo.x + 2.0f * w, w});
    Place(ring[1].Get(), {lo.x - w, hi.y}, {hi.x - lo.x + 2.0f * w, w});
    Place(ring[2].Get(), {lo.x - w, lo.y}, {w, hi.y - lo.y});
    Place(ring[3].Get(), {hi.x, lo.y}, {w, hi.y - lo.y});
}

void TutorialSpotlight::Fade(float to) {
    if (!group) return;
    if (fade_.IsActive()) fade_.Kill();
    engine::Ref<engine::CanvasGroup> target = group;
    // Starts from the current alpha, so reversing a half-finished fade does not jump.
    fade_ = engine::Tweens::Float(
                group, [target] { return target ? target->alpha : 0.0f; },
                [target](float alpha) {
                    if (target) target->alpha = alpha;
                },
                to, kFadeTime)
                .SetUnscaled()
                .OnComplete([target, to] {
                    // Only a fade to zero switches the group off.
                    if (target && to <= 0.0f) target->gameObject().SetActive(false);
                });
}
