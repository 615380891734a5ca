// Development hook for a scene: jump to a level number, or end the level either way.
#pragma once

#include "engine/core/behaviour.h"

class TestGameStates : public engine::Behaviour {
public:
    int level = 0;

    // Saves `level` as the current level number.
    void ChangeLevelOnEditor();
    void LevelComplete();
    void LevelFail();
};
