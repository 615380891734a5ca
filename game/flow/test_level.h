// Development hook for a scene: saves a chosen level number to play next.
#pragma once

#include "engine/core/behaviour.h"

class TestLevel : public engine::Behaviour {
public:
    int overrideLevel = 1;

    void ChangeLevel();
};
