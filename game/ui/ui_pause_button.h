// The pause button in the top corner of play: opens the pause panel, and closes it again.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/ui/ui_stick_controller.h"

class UiPauseButton : public engine::Behaviour {
public:
    engine::Ref<UiStickController> stickController;
    bool isPanelActive = false;

    // Bound to the button (and to the panel's resume button).
    void ToggleButton();
    void OpenPanel();
    void ClosePanel();
};
