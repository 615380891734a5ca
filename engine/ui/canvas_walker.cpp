// The layout pass: anchors against the parent's rectangle, scale and rotation about the pivot,
// group opacity and flags multiplied down the tree, one node from its parent's.
#include "engine/ui/canvas_walker.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Lays out a canvas tree top down, deriving each node from its parent's alone. WalkCanvas makes
// the root node from the screen size, then Visit recurses depth first, calling the visitor on a
// node before its children. ChildNode adds the element's rectangle, its scale and turn, and its
// group's opacity and flags to what it inherits.
glm::mat3 AboutPivot(glm::vec2 pivot, float degrees, glm::vec2 scale) {
    const float a = glm::radians(degrees);
    const float c = std::cos(a), s = std::sin(a);
    // Columns: x axis, y axis, translation.
    const glm::mat3 turnScale(glm::vec3(c * scale.x, s * scale.x, 0.0f), glm::vec3(-s * scale.y, c * scale.y, 0.0f),
                              glm::vec3(0.0f, 0.0f, 1.0f));
    glm::mat3 m = turnScale;
    // The translation cancels whatever the turn and scale do to the pivot. With pivot (10, 0) and
    // scale 2 the pivot would land on 20, so the translation is -10 and it stays at 10.
    m[2] = glm::vec3(pivot - glm::vec2(turnScale * glm::vec3(pivot, 0.0f)), 1.0f);
    return m;
}

void Visit(GameObject& object, const UiNode& parent, const std::function<void(const UiNode&)>& visit) {
    // An inactive object ends the descent, so its whole subtree is left out.
    if (!object.ActiveInHierarchy()) return;
    const UiNode node = ChildNode(object, parent);
    visit(node);
    for (Transform* child : object.transform().Children()) Visit(child->gameObject(), node, visit);
}

}  // namespace

UiNode ChildNode(GameObject& object, const UiNode& parent) {
    // Starting from a copy means an object without an enabled RectTransform hands its parent's
    // rectangle and matrix on to its children.
    UiNode node = parent;
    node.object = &object;
    if (const auto* rect = object.GetComponent<RectTransform>(); rect && rect->Enabled()) {
        node.rect = rect->RectIn(parent.rect);
        // The rectangle is in the parent's coordinates, before this element's own scale and turn,
        // and so is the pivot.
        const glm::vec2 pivot = node.rect.min + node.rect.Size() * rect->pivot;
        const glm::vec3 scale = object.transform().LocalScale();
        // Most elements never turn; the Euler angles cost trigonometry per element and walk.
        const bool unturned = object.transform().LocalRotation() == glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        const float turn = unturned ? 0.0f : object.transform().LocalEulerAngles().z;
        if (scale.x != 1.0f || scale.y != 1.0f || turn != 0.0f) {
            // The element's matrix stands on the right, so a point is turned about the pivot first
            // and then carried to the screen by the parent's.
            node.toScreen = parent.toScreen * AboutPivot(pivot, turn, {scale.x, scale.y});
            // One number has to stand for both axes, so it takes their geometric mean: scale 4 by
            // 1 counts as 2. The absolute value keeps the root real when one axis is mirrored.
            node.pixelScale = parent.pixelScale * std::sqrt(std::abs(scale.x * scale.y));
        }
    }
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        node.alpha *= group->alpha;
        // Flags combine with "and", so once a group above has switched one off, no group below can
        // switch it back on.
        node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
        node.interactable = node.interactable && group->interactable;
    }
    return node;
}

UiNode RootNode(Canvas& canvas, glm::vec2 screen) {
    UiNode root;
    const float scale = canvas.ScaleFactor(screen);
    // The rectangle is in canvas units and toScreen turns it into pixels: at scale 2, a 2160x3840
    // screen gives a 1080x1920 rectangle. The canvas object's own RectTransform and Transform play
    // no part.
    root.rect = {glm::vec2(0.0f), canvas.Size(screen)};
    root.toScreen = glm::mat3(glm::vec3(scale, 0, 0), glm::vec3(0, scale, 0), glm::vec3(0, 0, 1));
    root.pixelScale = scale;
    GameObject& object = canvas.gameObject();
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        root.alpha = group->alpha;
        root.blocksRaycasts = group->blocksRaycasts;
        root.interactable = group->interactable;
    }
    root.object = &object;
    return root;
}

void WalkCanvas(Canvas& canvas, glm::vec2 screen, const std::function<void(const UiNode&)>& visit) {
    GameObject& object = canvas.gameObject();
    if (!object.ActiveInHierarchy()) return;
    const UiNode root = RootNode(canvas, screen);
    visit(root);
    for (Transform* child : object.transform().Children()) Visit(child->gameObject(), root, visit);
}

}  // namespace engine
