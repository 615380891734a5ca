// A headless world with a mixer fed one frame of sound per frame, the pool, and the sound managers.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/game_object.h"
#include "game/feedback/audio_bank.h"
#include "game/feedback/game_audio.h"
#include "game/feedback/haptic_manager.h"
#include "game/framework/pool/object_pooler.h"
#include "tests/game/headless_scene.h"

// Builds a world in which sound can be checked without a sound card: clips play through a mixer
// into a null device, and tests read back what was started. SetUp fills the mixer's groups before
// making it current, then has the device advance by one frame step at the end of each frame.
// TearDown undoes the settings that would outlive the test.
class AudioTest : public HeadlessScene {
protected:
    AudioTest() : HeadlessScene(5) {}

    void SetUp() override {
        HeadlessScene::SetUp();
        AudioBank::AddGroups(mixer);
        engine::AudioMixer::SetCurrent(&mixer);
        runtime.AddHook(engine::Runtime::Phase::EndOfFrame, [this] {
            device.Update(platform.FixedFrameStep());
        });
        engine::GameObject::Create("ObjectPooler")->AddComponent<ObjectPooler>();
    }
    void TearDown() override {
        // The scene goes down first, while the mixer is still current for anything that stops its
        // sound on the way out.
        HeadlessScene::TearDown();
        engine::AudioMixer::SetCurrent(nullptr);
        // The switch is static, so a test that turned it off would silence the next one.
        HapticManager::HapticsEnabled = true;
    }
    static const AudioBank& ShippedBank() {
        // Loaded on first use and then shared by later calls in the same run. A failed load is
        // reported once and leaves an empty bank.
        static const AudioBank bank = [] {
            std::string error;
            auto loaded = AudioBank::Load(std::filesystem::path(VC_SOURCE_DIR) / "assets/data", error);
            EXPECT_TRUE(loaded) << error;
            return loaded ? std::move(*loaded) : AudioBank{};
        }();
        return bank;
    }
    // The names of the clips started so far on a group.
    std::vector<std::string> Started(const std::string& group) const {
        std::vector<std::string> names;
        for (const auto& play : device.Plays()) {
            if (play.group == group) names.push_back(play.clip);
        }
        return names;
    }

    engine::AudioMixer mixer;
    // Built from the mixer, so it must stay declared after it.
    engine::NullAudioDevice device{mixer};
};
