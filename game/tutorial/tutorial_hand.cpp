// The hand pointer: popped in and out on the real clock, placed on what it points at.
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "game/flow/tutorial_hooks.h"
#include "game/tutorial/screen_rect.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/tutorial_spotlight.h"

// Shows, hides and places the pointing hand and moves the spotlight along with it. Positions
// arrive as screen pixels with y up, are kept in pointedScreen_ and become canvas units in
// PlaceHand. The isHandOpen flag turns repeated opens and closes into no-ops, and both scale
// animations share one tween handle, so starting either must stop the other.
void TutorialManager::OpenHand() {
    if (isHandOpen || !visual) return;
    visual->gameObject().SetActive(true);
    isHandOpen = true;
    if (handTween_.IsActive()) handTween_.Kill();
    visual->transform().SetLocalScale(glm::vec3(0.0f));
    handTween_ = engine::Tweens::Scale(&visual->transform(), 1.0f, kHandTime).SetUnscaled();
}

void TutorialManager::CloseHand() {
    if (!isHandOpen) return;
    isHandOpen = false;
    TutorialHooks::CloseText(false);
    // The text and the spotlight close before the test of visual, so they go away even when there
    // is no hand to shrink.
    if (spotlight) spotlight->Hide();
    if (!visual) return;
    if (handTween_.IsActive()) handTween_.Kill();
    engine::Ref<engine::RectTransform> hand = visual;
    handTween_ = engine::Tweens::Scale(&visual->transform(), 0.0f, kHandTime).SetUnscaled().OnComplete([hand] {
        if (hand) hand->gameObject().SetActive(false);
    });
}

std::optional<glm::vec2> TutorialManager::PointedScreenPoint() const {
    if (!isHandOpen) return std::nullopt;
    const engine::Canvas* canvas = nullptr;
    for (const engine::Transform* at = visual ? &visual->transform() : nullptr; at; at = at->Parent()) {
        if (const auto* found = at->gameObject().GetComponent<engine::Canvas>()) canvas = found;
    }
    const glm::vec2 screen = canvas ? canvas->ScreenSize() : glm::vec2(0.0f);
    // Flips y up into y down: on a screen 1920 high, a stored y of 768 comes back as 1152.
    return glm::vec2(pointedScreen_.x, screen.y - pointedScreen_.y);
}

void TutorialManager::PointAt(engine::GameObject* target) {
    pointed_ = target;
    const std::optional<engine::UiRect> rect = target ? ScreenRect::Of(*target) : std::nullopt;
    if (!rect) return;
    PlaceHand(rect->Center());
    if (spotlight) spotlight->Show(rect);
}

void TutorialManager::FollowTarget() {
    const std::optional<engine::UiRect> rect = pointed_ ? ScreenRect::Of(*pointed_) : std::nullopt;
    if (!rect) return;
    PlaceHand(rect->Center());
    // Layout rather than Show, since this runs on every update and Show would restart the fade
    // each time.
    if (spotlight) spotlight->Layout(rect);
}

void TutorialManager::PointAtScreenShare(glm::vec2 share) {
    // Forgets the last button, or FollowTarget would pull the hand back to it on the next update.
    pointed_ = nullptr;
    const engine::Canvas* canvas = spotlight ? spotlight->canvas.Get() : nullptr;
    const glm::vec2 screen = canvas ? canvas->ScreenSize() : glm::vec2(0.0f);
    PlaceHand(share * screen);
    if (spotlight) spotlight->Show(std::nullopt);
}

void TutorialManager::PlaceHand(glm::vec2 screenPoint) {
    pointedScreen_ = screenPoint;
    const engine::Canvas* canvas = spotlight ? spotlight->canvas.Get() : nullptr;
    if (!visual || !canvas) return;
    const float scale = canvas->ScaleFactor(canvas->ScreenSize());
    visual->anchorMin = visual->anchorMax = glm::vec2(0.0f);
    // With both anchors at the lower left this counts from the canvas corner: 540 pixels at a
    // scale of 0.5 are 1080 units.
    visual->anchoredPosition = screenPoint / scale;
}
