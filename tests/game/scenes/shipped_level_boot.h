// One shipped level booted in play in the real scenes, with the shipped economy and crew.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/economy/economy_content.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_data.h"
#include "game/minions/minion_file.h"
#include "game/scenes/game_scenes.h"
#include "game/site/level_file.h"
#include "tests/game/flow/flow_fixture.h"
#include "tests/game/start_screen.h"

inline const std::filesystem::path kShippedAssets = std::filesystem::path(VC_SOURCE_DIR) / "assets";

// The shipped levels in play order, for tests that run on each of them.
inline std::vector<std::string> ShippedLevelNames() {
    return {"small_house.json", "water_tower.json", "barn.json",   "lighthouse.json", "windmill.json",  "pagoda.json",
            "castle_keep.json", "clock_tower.json", "rocket.json", "pyramid.json",    "cathedral.json", "skyscraper.json"};
}

class ShippedLevelTest : public FlowTest {
protected:
    // Past the lessons and the start screen, into play; what a test stored before stays.
    void BootInPlay(const LevelData& level) {
        SaveData::SetTutorialCompleted(true);
        GameContent content;
        content.levels.levels.push_back(level);
        std::string error;
        auto economy = EconomyContent::Load(kShippedAssets / "data", error);
        ASSERT_TRUE(economy) << error;
        content.economy = std::move(*economy);
        auto minions = MinionFile::Load(kShippedAssets / "data" / "minions.json", error);
        ASSERT_TRUE(minions) << error;
        content.minions = std::move(*minions);
        GameScenes::Register(engine::World::Current().Scenes(), std::move(content));
        GameScenes::Boot(engine::World::Current().Scenes());
        for (int i = 0; i < 600; ++i) {
            if (GameManager::HasInstance() && GameManager::CurrentState() == GameStates::Gameplay) break;
            PressStartWhenReady();
            Frame();
        }
        ASSERT_EQ(GameManager::CurrentState(), GameStates::Gameplay);
    }
};
