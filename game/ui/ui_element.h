// Base of the switchable interface pieces: shown and hidden at once or after a delay of game time.
#pragma once

#include "engine/core/behaviour.h"

class UiElement : public engine::Behaviour {
public:
    bool isActive = false;

    virtual void Appear(bool isInstant, float duration);
    virtual void Disappear(bool isInstant, float duration);

    // isActive is set at once; a non-instant Appear comes `delay` seconds of game time later.
    void Activate(bool isInstant, float duration, float delay);
    void Deactivate(bool isInstant, float duration, float delay);
};
