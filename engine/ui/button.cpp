// Following the touches of the frame: a press starts on a touch-down over the button, a click
// needs the lift over it too, so a finger that slides off lets the button go.
#include "engine/ui/button.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_raycaster.h"

namespace engine {

namespace {

const Canvas* RootCanvasOf(const GameObject& object) {
    const Canvas* root = nullptr;
    for (const Transform* t = &object.transform(); t; t = t->Parent()) {
        if (const auto* canvas = t->gameObject().GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

// The nearest enabled button on the object or above it.
const Button* OwningButton(GameObject& object) {
    for (Transform* t = &object.transform(); t; t = t->Parent()) {
        const auto* button = t->gameObject().GetComponent<Button>();
        if (button && button->Enabled()) return button;
    }
    return nullptr;
}

}  // namespace

bool Button::IsInteractable() const { return interactable && GroupsInteractable(); }

bool Button::GroupsInteractable() const {
    for (const Transform* t = &transform(); t; t = t->Parent()) {
        const auto* group = t->gameObject().GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !group->interactable) return false;
    }
    return true;
}

bool Button::IsUnder(glm::vec2 point) const {
    const Canvas* canvas = RootCanvasOf(gameObject());
    if (!canvas) return false;
    const UiHit hit = UiRaycaster::Raycast(point, canvas->ScreenSize());
    return hit.graphic && OwningButton(hit.graphic->gameObject()) == this;
}

void Button::Update() {
    bool held = false;
    for (const Touch& touch : Input::Touches()) {
        if (!pressedFinger_) {
            if (touch.phase == TouchPhase::Began && IsInteractable() && IsUnder(touch.position)) {
                pressedFinger_ = touch.fingerId;
                held = true;
                onPointerDown.Invoke();
            } else if (touch.phase == TouchPhase::Began && !interactable && GroupsInteractable() &&
                       IsUnder(touch.position)) {
                onRefusedTap.Invoke();
            }
            continue;
        }
        if (touch.fingerId != *pressedFinger_) continue;
        held = true;
        if (touch.phase == TouchPhase::Ended) {
            const bool click = IsUnder(touch.position) && IsInteractable();
            Release();
            if (click) {
                onClick.Invoke();
                OnAnyClick.Invoke();
            }
        } else if (touch.phase == TouchPhase::Cancelled) {
            Release();
        }
    }
    // The touch went away unseen (input reset): nothing is pressed any more.
    if (pressedFinger_ && !held) Release();
}

void Button::OnDisable() {
    if (pressedFinger_) Release();
}

void Button::Release() {
    pressedFinger_.reset();
    onPointerUp.Invoke();
}

}  // namespace engine
