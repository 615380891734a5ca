// The level label's text.
#include "game/ui/ui_level_updater.h"

#include <string>

#include "game/bonus/bonus_manager.h"
#include "game/flow/save_data.h"

// Chooses the label's text each time it is enabled: the bonus wording wins, then the level in play
// if asked for and known, then the saved level.
std::string UiLevelUpdater::LevelText(int savedLevel, bool addLevelText, bool showMinusOne) {
    // Widened before adding one, so the largest int does not overflow.
    const std::string n = std::to_string(static_cast<long long>(savedLevel) + (showMinusOne ? 0 : 1));
    return addLevelText ? "Level " + n : n;
}

bool UiLevelUpdater::InBonusRound() { return BonusManager::HasInstance(); }

void UiLevelUpdater::OnEnable() {
    if (!levelText) return;
    if (InBonusRound()) {
        levelText->text = kBonusText;
    } else if (showLevelInPlay && levelInPlay) {
        levelText->text = LevelText(*levelInPlay, addLevelText, false);
    } else {
        levelText->text = LevelText(SaveData::CurrentLevel(), addLevelText, showMinusOne);
    }
}
