// A clickable element: pressed by a touch that begins over it, clicked when that touch is lifted
// still over it. The mouse counts as a finger. Groups above can switch it off.
#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace engine {

class Button final : public Behaviour {
public:
    // Off: touches on it are taken by it (it still blocks) but do nothing.
    bool interactable = true;

    Event<> onClick;
    Event<> onPointerDown;
    // After every press: lifted, dragged off and lifted, or cancelled.
    Event<> onPointerUp;
    // A touch began on it while its own flag was off (its groups letting touches through): the
    // place to say no, such as a purchase the player cannot afford.
    Event<> onRefusedTap;
    // Every click of every button, after its own onClick: the interface's one click sound.
    static inline Event<> OnAnyClick;

    // Its own flag, and the interactable flags of the enabled groups on it and above it.
    bool IsInteractable() const;
    // Only the interactable flags of the enabled groups on it and above it.
    bool GroupsInteractable() const;
    bool IsPressed() const { return pressedFinger_.has_value(); }
    // Whether a screen point (pixels, y up) lands on this button: the topmost target there
    // belongs to it and not to a button inside it.
    bool IsUnder(glm::vec2 point) const;

    void Update() override;
    // A press in progress ends without a click.
    void OnDisable() override;

private:
    void Release();

    std::optional<int64_t> pressedFinger_;
};

}  // namespace engine
