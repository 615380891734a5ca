// The game's own events sound and vibrate through the real scenes: blocks, platforms, the finale,
// the continue tap and a merge, each once, and nothing vibrates while haptics are off.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/null_audio_device.h"
#include "game/economy/currency_manager.h"
#include "game/economy/pello_upgrade_manager.h"
#include "game/feedback/audio_bank.h"
#include "game/feedback/haptic_manager.h"
#include "game/framework/storage/prefs_store.h"
#include "game/minions/minion_manager.h"
#include "game/site/building_manager.h"
#include "game/site/platform_manager.h"
#include "game/site/voxel_piece.h"
#include "game/ui/ui_panel_level_complete.h"
#include "game/ui/upgrade_purchase.h"
#include "tests/game/scenes/shipped_scenes_fixture.h"
#include "tests/game/start_screen.h"

namespace {

using P = engine::HapticPattern;

// Runs the real scenes frame by frame and compares two logs, the platform's vibrations and the
// null audio device's plays, with what the level did. The fixture makes its own mixer the current
// one, copies the shipped sound bank into the game's and steps the device at each frame's end. Its
// helpers carry a level through in order: TapStart or UntilGameplay after a boot, then BuildAll,
// then FinishLevel. Both logs run on for the whole test, so the counts are totals unless a test
// notes the size beforehand.
class FeedbackCallSites : public ShippedScenesTest {
protected:
    void SetUp() override {
        ShippedScenesTest::SetUp();
        AudioBank::AddGroups(mixer);
        engine::AudioMixer::SetCurrent(&mixer);
        runtime.AddHook(engine::Runtime::Phase::EndOfFrame, [this] { device.Update(platform.FixedFrameStep()); });
        // Loaded once per process and copied for each test. A failed load is reported in the test
        // that triggers it, and an empty bank then serves the tests after it.
        static const AudioBank shipped = [] {
            std::string error;
            auto bank = AudioBank::Load(std::filesystem::path(VC_SOURCE_DIR) / "assets/data", error);
            EXPECT_TRUE(bank) << error;
            return bank ? std::move(*bank) : AudioBank{};
        }();
        audio = shipped;
        SkipTutorial();
    }
    // The current mixer is a global pointer to a member of this fixture, so it is cleared before
    // the fixture dies. HapticsEnabled is static too, and would otherwise carry the haptics-off
    // test's setting into the next one.
    void TearDown() override {
        ShippedScenesTest::TearDown();
        engine::AudioMixer::SetCurrent(nullptr);
        HapticManager::HapticsEnabled = true;
    }
    // Thirty frames to the second, rounded to the nearest: 0.4 s gives 12 frames, even if the
    // float product falls just short of 12.
    void Seconds(float s) { Frames(static_cast<int>(s * 30.0f + 0.5f)); }
    void Touch(glm::vec2 at = {540, 900}) {
        platform.Script(platform.Frame(), {Kind::FingerDown, 1, at.x, at.y});
        Frame();
        platform.Script(platform.Frame(), {Kind::FingerUp, 1, at.x, at.y});
        Frame();
    }
    // As a player does: a finger on the start button once it takes touches.
    void TapStart() {
        // Waits up to 300 frames, ten seconds, for the button. A failed ASSERT leaves only this
        // helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
        for (int i = 0; i < 300 && !StartButtonTapPoint(); ++i) Frame();
        ASSERT_TRUE(StartButtonTapPoint()) << "no start button to tap";
        Touch(*StartButtonTapPoint());
        for (int i = 0; i < 30 && GameManager::CurrentState() != GameStates::Gameplay; ++i) Frame();
        ASSERT_EQ(GameManager::CurrentState(), GameStates::Gameplay);
        Frames(2);
    }
    int Count(P pattern) const {
        return static_cast<int>(std::count(platform.Vibrations().begin(), platform.Vibrations().end(), pattern));
    }
    int Heard(const std::string& clip) const {
        return static_cast<int>(std::count_if(device.Plays().begin(), device.Plays().end(),
                                              [&](const engine::AudioPlayRecord& r) { return r.clip == clip; }));
    }
    // Every block handed out and placed, one a frame; the count of blocks.
    int BuildAll() {
        int placed = 0;
        // GiveVoxel returns null once no block is left to hand out, which ends the loop.
        while (VoxelPiece* piece = BuildingManager::Instance()->GiveVoxel()) {
            BuildingManager::Instance()->AddVoxel(piece->VoxelID);
            ++placed;
            Frame();
        }
        return placed;
    }
    // The level's end: the finale, each platform blown by a touch, confetti, then the continue tap.
    void FinishLevel() {
        // One and a half seconds, enough for the end phase to begin after the last block; touches
        // blow platforms only from then on.
        Frames(45);
        while (!PlatformManager::Instance()->platforms.empty()) {
            // Each pass takes 17 frames, two for the touch and 15 of waiting, and relies on the
            // touch removing a platform from the list.
            Touch();
            Frames(15);
        }
        // The complete screen shows, and takes a tap once its first moments have passed.
        Frames(75);
        if (auto* panel = engine::FindObjectOfType<UiPanelLevelComplete>()) panel->OnTapToContinueClick();
        Frame();
    }

    engine::AudioMixer mixer;
    // Built from the mixer, so it must stay declared after it.
    engine::NullAudioDevice device{mixer};
};

TEST_F(FeedbackCallSites, ALevelVibratesOncePerBlockPlatformAndContinueAndSoundsEachStep) {
    ASSERT_NO_FATAL_FAILURE(BootShipped(Economy::Shipped));
    ASSERT_NO_FATAL_FAILURE(TapStart());
    EXPECT_EQ(Heard("Intro"), 1) << "the start screen's tune";
    EXPECT_EQ(Heard("ButtonClick"), 1) << "the start button clicks";
    EXPECT_GT(Heard("GamePlay"), 0) << "the gameplay tune";
    // Taken after the start tap, so that whatever the start screen vibrated stays out of the sum
    // checked at the end.
    const size_t before = platform.Vibrations().size();
    const int blocks = BuildAll();
    ASSERT_GT(blocks, 0);
    EXPECT_EQ(Count(P::MediumImpact), blocks) << "one pulse per block handed out";
    // Not every block has to be heard: with 160 blocks, 41 to 160 plays pass.
    EXPECT_GT(Heard("Place"), blocks / 4);
    EXPECT_LE(Heard("Place"), blocks);
    const int platforms = static_cast<int>(PlatformManager::Instance()->platforms.size());
    ASSERT_GT(platforms, 0);
    FinishLevel();
    EXPECT_EQ(Count(P::MediumImpact), blocks + platforms + 1) << "each platform and the continue tap";
    // The growth counts every pattern, so matching the MediumImpact sum shows that no other
    // pattern slipped in during the level.
    EXPECT_EQ(platform.Vibrations().size() - before, static_cast<size_t>(blocks + platforms + 1));
    EXPECT_EQ(Heard("PlatformBlow"), platforms);
    for (const char* once : {"Finale", "Confetti", "Win"}) EXPECT_EQ(Heard(once), 1) << once;
}

// The setting goes in as a stored preference before the boot. The win sound at the end proves the
// level really finished, so the empty vibration log is not that of a level that never ran.
TEST_F(FeedbackCallSites, WithHapticsOffTheSameLevelNeverVibratesButStillSounds) {
    Pello::Data::PrefsStore::SetBool(HapticManager::kHapticKey, false);
    ASSERT_NO_FATAL_FAILURE(BootShipped(Economy::Shipped));
    UntilGameplay();
    BuildAll();
    FinishLevel();
    EXPECT_TRUE(platform.Vibrations().empty());
    EXPECT_EQ(Heard("Win"), 1);
}

TEST_F(FeedbackCallSites, AMergeWarnsOnceWhenTheMergedMinionAppearsAndABuyPulses) {
    ASSERT_NO_FATAL_FAILURE(BootShipped(Economy::Crew));
    UntilGameplay();
    CurrencyManager::CurrencyAdd(1e9, CurrencyType::Money);
    PelloUpgrade* minion = PelloUpgradeManager::GetUpgrade(PelloUpgrade::UpgradeType::Minion);
    ASSERT_NE(minion, nullptr);
    while (MinionManager::Instance()->CurrentMinionCount() < 3) {
        const size_t pulses = platform.Vibrations().size();
        // No frame runs between the purchase and the checks, so the pulse has to come from the Buy
        // call itself.
        ASSERT_TRUE(UpgradePurchase::Buy(*minion, nullptr));
        EXPECT_EQ(platform.Vibrations().size(), pulses + 1);
        EXPECT_EQ(platform.Vibrations().back(), P::MediumImpact);
        Frames(3);
    }
    ASSERT_TRUE(UpgradePurchase::Buy(*PelloUpgradeManager::GetUpgrade(PelloUpgrade::UpgradeType::Merge), nullptr));
    // The warning must fall between frame 15 and frame 27 after the purchase, that is between 0.5
    // and 0.9 seconds.
    Seconds(0.5f);
    EXPECT_EQ(Count(P::Warning), 0) << "not while the three fly together";
    Seconds(0.4f);
    EXPECT_EQ(Count(P::Warning), 1);
    EXPECT_EQ(Heard("Merge"), 1);
    Seconds(20.0f);
    EXPECT_GT(Heard("Coin"), 0) << "the crew is paid for its blocks";
}

}  // namespace
