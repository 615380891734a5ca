// The interface's hit test: which graphic a screen point lands on, topmost first, and the
// "is the pointer over the interface" question the world's touch readings ask.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

class GameObject;
class Graphic;
struct UiNode;

struct UiHit {
    Graphic* graphic = nullptr;
    // False when a group above turns interaction off.
    bool interactable = true;
};

class UiRaycaster {
public:
    UiRaycaster() = delete;

    // The topmost raycast target under a point (pixels from the lower left, y up) on a screen of
    // that size; no graphic when nothing is hit. Groups that do not block raycasts let it through.
    static UiHit Raycast(glm::vec2 point, glm::vec2 screen);
    // On the current platform's screen; fits InputManager::SetOverInterfaceTest as it is.
    // Any target, not only the topmost: it stops at the first one found.
    static bool IsOverInterface(int64_t fingerId, glm::vec2 point);
    // Whether some target of the object's subtree (itself included), laid out from its node, lies
    // under the point; a group that lets touches through passes them for everything below it.
    static bool SubtreeHit(GameObject& object, const UiNode& node, glm::vec2 point);
};

}  // namespace engine
