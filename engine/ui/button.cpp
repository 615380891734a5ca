// Following the touches of the frame: a press starts on a touch-down over the button, a click
// needs the lift over it too, so a finger that slides off lets the button go.
#include "engine/ui/button.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_walker.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_raycaster.h"

namespace engine {

namespace {

Canvas* RootCanvasOf(const GameObject& object) {
    Canvas* root = nullptr;
    for (const Transform* t = &object.transform(); t; t = t->Parent()) {
        if (auto* canvas = t->gameObject().GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

// The object laid out as the walk of its root canvas lays it out, down its own chain.
UiNode NodeOf(GameObject& object, Canvas& root, glm::vec2 screen) {
    std::vector<GameObject*> chain;
    for (Transform* t = &object.transform(); &t->gameObject() != &root.gameObject(); t = t->Parent()) {
        chain.push_back(&t->gameObject());
    }
    UiNode node = RootNode(root, screen);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) node = ChildNode(**it, node);
    return node;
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

// The topmost target can only be this button's when one of its own targets lies under the point,
// which its own few elements tell at a fraction of the whole interface's hit test: every button
// asks on every tap, and most taps land elsewhere.
bool Button::IsUnder(glm::vec2 point) const {
    Canvas* canvas = RootCanvasOf(gameObject());
    if (!canvas || !gameObject().ActiveInHierarchy() || !canvas->gameObject().ActiveInHierarchy()) return false;
    const glm::vec2 screen = canvas->ScreenSize();
    if (!UiRaycaster::SubtreeHit(gameObject(), NodeOf(gameObject(), *canvas, screen), point)) return false;
    const UiHit hit = UiRaycaster::Raycast(point, screen);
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
