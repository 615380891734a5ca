// Level choice with its repeat loop.
#include "game/flow/level_manager.h"

#include <string>

#include "engine/core/log.h"
#include "game/flow/save_data.h"

// Turns the saved level number into a list index, loads that entry and passes it to the site's
// set-up. Past the end of the list, play loops from repeatIndex to the last level. The same count
// decides when a bonus round is owed.
int LevelManager::SelectLevel(int currentLevel, int size) const {
    if (size <= 0) return 0;
    if (currentLevel < 0) {
        engine::Log::Error("LevelManager: saved level " + std::to_string(currentLevel) + " is negative; playing level 0");
        return 0;
    }
    if (currentLevel < size) return currentLevel;
    int loopStart = repeatIndex;
    // Also keeps the divisor below at 1 or more.
    if (loopStart < 0 || loopStart >= size) {
        engine::Log::Error("LevelManager: repeatIndex " + std::to_string(repeatIndex) + " is not in 0.." +
                           std::to_string(size - 1) + "; looping from 0");
        loopStart = 0;
    }
    // With size 10 and repeatIndex 4, level 10 gives 4, level 15 gives 9 and level 16 gives 4
    // again.
    return loopStart + (currentLevel - size) % (size - loopStart);
}

void LevelManager::Create() {
    if (!allLevels.empty() && !loadedLevel) {
        levelIndex = SelectLevel(SaveData::CurrentLevel(), static_cast<int>(allLevels.size()));
        loadedLevel = allLevels[static_cast<size_t>(levelIndex)];
    }
    if (!loadedLevel) {
        engine::Log::Error("LevelManager: no level to play (the level list is empty)");
        return;
    }
    if (setUpSite) setUpSite(loadedLevel);
}

const LevelData* LevelManager::LoadedLevel() {
    const LevelManager* self = Instance();
    return self ? self->loadedLevel.get() : nullptr;
}

bool LevelManager::EarnsBonusRound(int finishedLevels) const {
    // Testing bonusEvery first avoids a division by zero; a count of 0 would otherwise pass as a
    // multiple.
    return bonusEvery > 0 && finishedLevels > 0 && finishedLevels % bonusEvery == 0;
}

void LevelManager::LevelCounted(int finishedLevels) {
    const LevelManager* self = Instance();
    if (self && self->EarnsBonusRound(finishedLevels)) SaveData::SetBonusRoundDue(true);
}
