// Base of the full-screen panels: shown in the game states of its list, faded in and out on the
// real clock through the group on its object.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "game/flow/game_states.h"
#include "game/ui/ui_element.h"

class UiPanelBase : public engine::Behaviour {
public:
    std::vector<engine::Ref<UiElement>> uiElements;
    float appearTime = 0.5f;
    float appearDelay = 0.0f;
    float disappearTime = 0.5f;
    float disappearDelay = 0.0f;
    std::vector<GameStates> appearStates;

    bool ShowsIn(GameStates state) const;

    // Both return the panel's own fade length plus its own delay; `delay` comes on top of it.
    virtual float Appear(float delay);
    virtual float Disappear(float delay);
    virtual void OnAppearStart() {}
    virtual void OnAppearEnd() {}
    virtual void OnDisappearStart() {}
    virtual void OnDisappearEnd() {}

    // The first activation switches the object off again, transparent, taking input.
    void Awake() override;

    engine::CanvasGroup& Group();

private:
    engine::Ref<engine::CanvasGroup> group_;
    engine::Tween fade_;
};
