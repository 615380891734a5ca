// The upgrade panel opened as a pop-up over a dimmed screen: its cards pop in, and a touch on
// the backdrop itself (not on anything in front of it) closes it.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "game/ui/ui_pello_upgrade_panel.h"

class UiPelloPopupUpgradePanel : public engine::Behaviour {
public:
    static constexpr float kPopTime = 0.3f;

    engine::Ref<UiPelloUpgradePanel> upgradesPanel;
    glm::vec3 initialScale{1.0f};

    bool IsOpen() const { return gameObject().ActiveSelf(); }

    void ActivatePanel();
    void DeactivatePanel();
    // A touch began on `hit` (the topmost target under it): only the pop-up's own object closes it.
    void OnPointerDown(const engine::GameObject* hit);
    // Feeds OnPointerDown from this frame's touches.
    void Update() override;

private:
    engine::Tween pop_;
};
