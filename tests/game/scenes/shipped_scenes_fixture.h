// The real scenes booted on the two test levels in the flow tests' headless world.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "game/economy/currency_manager.h"
#include "game/economy/economy_content.h"
#include "game/flow/game_manager.h"
#include "game/minions/minion_file.h"
#include "game/flow/save_data.h"
#include "game/scenes/game_scenes.h"
#include "game/site/level_file.h"
#include "tests/game/flow/flow_fixture.h"
#include "tests/game/start_screen.h"

class ShippedScenesTest : public FlowTest {
protected:
    // Crew: the shipped economy and the shipped minion levels.
    enum class Economy { None, Shipped, Crew };

    void TearDown() override {
        CurrencyManager::OnCurrencyChange.Clear();
        CurrencyManager::OnCurrencyValueChanged.Clear();
        FlowTest::TearDown();
    }
    // Registers the scenes with the test levels (and the shipped economy, when asked) and loads the first.
    void BootShipped(Economy economy) {
        const std::filesystem::path assets = std::filesystem::path(VC_SOURCE_DIR) / "assets";
        std::string error;
        auto levels = LevelFile::LoadList(std::filesystem::path(VC_SOURCE_DIR) / "tests/fixtures/levels", error);
        ASSERT_TRUE(levels) << error;
        GameContent content;
        content.levels = std::move(*levels);
        if (economy != Economy::None) {
            auto shipped = EconomyContent::Load(assets / "data", error);
            ASSERT_TRUE(shipped) << error;
            content.economy = std::move(*shipped);
        }
        if (economy == Economy::Crew) {
            auto minions = MinionFile::Load(assets / "data/minions.json", error);
            ASSERT_TRUE(minions) << error;
            content.minions = std::move(*minions);
        }
        content.audio = std::move(audio);
        GameScenes::Register(engine::World::Current().Scenes(), std::move(content));
        GameScenes::Boot(engine::World::Current().Scenes());
    }
    // The sounds the scenes get; none unless a test sets them before booting.
    AudioBank audio;
    // A save past the first-play lessons, for the tests of the level itself.
    static void SkipTutorial() { SaveData::SetTutorialCompleted(true); }
    void UntilGameplay() {
        for (int i = 0; i < 200; ++i) {
            if (GameManager::HasInstance() && GameManager::CurrentState() == GameStates::Gameplay) break;
            PressStartWhenReady();
            Frame();
        }
        ASSERT_EQ(GameManager::CurrentState(), GameStates::Gameplay);
    }
};
