// The level label's text.
#include "game/ui/ui_level_updater.h"

#include <string>

#include "game/flow/save_data.h"

std::string UiLevelUpdater::LevelText(int savedLevel, bool addLevelText, bool showMinusOne) {
    const std::string n = std::to_string(savedLevel + (showMinusOne ? 0 : 1));
    return addLevelText ? "Level " + n : n;
}

void UiLevelUpdater::OnEnable() {
    if (levelText) levelText->text = LevelText(SaveData::CurrentLevel(), addLevelText, showMinusOne);
}
