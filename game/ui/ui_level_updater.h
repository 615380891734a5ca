// A label with the saved level number, counted from one, read whenever it is shown.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/ui/ui_element.h"

class UiLevelUpdater : public UiElement {
public:
    engine::Ref<engine::Text> levelText;
    bool addLevelText = true;
    // The level just finished once the saved level has moved on.
    bool showMinusOne = false;

    // "Level 3" (or "3") for saved level 2, "Level 2" with showMinusOne.
    static std::string LevelText(int savedLevel, bool addLevelText, bool showMinusOne);

    void OnEnable() override;
};
