// What the app hands the scenes at boot: the checked level list, economy and crew data, this build's settings.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/bonus/bonus_model_data.h"
#include "game/camera_input/touch_gesture_controller.h"
#include "game/economy/economy_content.h"
#include "game/feedback/audio_bank.h"
#include "game/minions/minion_level.h"
#include "game/site/level_file.h"

struct GameContent {
    LevelList levels;
    // The bonus models the level list names, in play order.
    std::vector<BonusModelData> bonusModels;
    std::string versionText;
    // The developer-mode default of this build (a saved switch wins).
    bool devMode = false;
    // Markers under the fingers for recordings of play; none unless asked for.
    std::optional<TouchGestureController::GestureType> touchMarkers;
    EconomyContent economy;
    // One entry per minion level (minions.json).
    std::vector<MinionLevel> minions;
    // The player's own building, played in place of the level the save is on until it is built;
    // then ownLevelBuilt runs and the list goes on.
    std::shared_ptr<const LevelData> ownLevel;
    std::function<void()> ownLevelBuilt;
    // Every effect and tune, rendered at start-up.
    AudioBank audio;
};
