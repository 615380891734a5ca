// A world for interface tests: a memory save, no platform (so the canvas is the 1080 x 1920
// reference screen, one pixel a canvas unit), touches fed straight to the input, frames of 1/30 s.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/memory_store.h"
#include "engine/time/time.h"
#include "game/economy/currency_manager.h"
#include "game/economy/pello_upgrade_manager.h"
#include "game/flow/game_manager.h"
#include "game/ui/ui_pello_upgrade_panel.h"

class UiTapTest : public testing::Test {
protected:
    static constexpr float kScreenHeight = 1920.0f;

    void SetUp() override {
        engine::KeyValueStore::SetCurrent(&store);
        engine::Input::Reset();
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::Time::SetTimeScale(1.0f);
        CurrencyManager::OnCurrencyChange.Clear();
        CurrencyManager::OnCurrencyValueChanged.Clear();
        PelloUpgradeManager::OnUpgrade.Clear();
        GameManager::OnGameStateChange.Clear();
        UiPelloUpgradePanel::SetUpgradePanelStatus.Clear();
        engine::KeyValueStore::SetCurrent(nullptr);
    }

    void Frame(std::vector<engine::InputEvent> events = {}) {
        engine::Input::BeginFrame(events, static_cast<int>(kScreenHeight));
        runtime.Frame(1.0 / 30.0);
    }
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30.0f + 0.5f); ++i) Frame();
    }
    // A finger down and up again at a point (y up, like touches), one frame each.
    void Tap(glm::vec2 at) {
        using Kind = engine::InputEvent::Kind;
        Frame({{Kind::FingerDown, 1, at.x, kScreenHeight - at.y}});
        Frame({{Kind::FingerUp, 1, at.x, kScreenHeight - at.y}});
    }

    engine::MemoryStore store;
    engine::Runtime runtime;
    engine::LogCapture log;
};
