// Vibration: each named call plays its pattern once, nothing while switched off, and the sample sequence.
#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "game/feedback/haptic_manager.h"
#include "game/framework/storage/prefs_store.h"

namespace {

using P = engine::HapticPattern;

// Counts the vibrations the headless platform records, so each test compares the list before and
// after a call. SetUp builds the game audio and runs a frame before anything asks for the haptic
// manager. The tests cover the named calls, the on and off switch, the saved setting and the timed
// sample sequence.
class HapticTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        GameAudio::Build({});
        Frame();
    }
    // Dereferences the instance directly, so it can be used only once SetUp has run.
    static HapticManager& Haptics() { return *HapticManager::Instance(); }
};

TEST_F(HapticTest, EachCallPlaysItsPatternOnceAndNothingWhileOff) {
    const struct {
        void (*call)();
        P pattern;
    } calls[] = {{HapticManager::ButtonHaptic, P::MediumImpact},
                 {HapticManager::VoxelPlaceHaptic, P::MediumImpact},
                 {HapticManager::DestroyPlatformHaptic, P::MediumImpact},
                 {HapticManager::PlayMergeHaptic, P::Warning},
                 {HapticManager::SampleVibration, P::MediumImpact}};
    for (const auto& c : calls) {
        // Counted anew for each call, so one that vibrates twice or not at all fails at its own
        // entry.
        const size_t before = platform.Vibrations().size();
        c.call();
        ASSERT_EQ(platform.Vibrations().size(), before + 1);
        EXPECT_EQ(platform.Vibrations().back(), c.pattern);
    }
    HapticManager::SetHaptic(false);
    // Read after switching off, so the comparison covers just the calls that follow.
    const size_t off = platform.Vibrations().size();
    for (const auto& c : calls) c.call();
    HapticManager::Haptic(HapticTypes::HeavyImpact);
    EXPECT_EQ(platform.Vibrations().size(), off);
}

TEST_F(HapticTest, TurningHapticsOnConfirmsWithOneMediumImpact) {
    HapticManager::SetHaptic(false);
    EXPECT_EQ(platform.Vibrations().size(), 0u);
    HapticManager::SetHaptic(true);
    EXPECT_EQ(platform.Vibrations(), std::vector<P>{P::MediumImpact});
    // 7 and -1 lie just outside the valid range of 0 to 6, one on each side.
    HapticManager::Haptic(static_cast<HapticTypes>(7));
    HapticManager::Haptic(static_cast<HapticTypes>(-1));
    EXPECT_EQ(platform.Vibrations().size(), 1u) << "values outside the seven do nothing";
}

TEST_F(HapticTest, TheSwitchStartsFromTheSavedSetting) {
    Pello::Data::PrefsStore::SetBool(HapticManager::kHapticKey, false);
    // The check follows with no frame in between, so the saved value must be read while the
    // component is being added.
    engine::GameObject::Create("Second")->AddComponent<HapticManager>();
    EXPECT_FALSE(HapticManager::HapticsEnabled);
}

TEST_F(HapticTest, TheSampleSequenceRestartsWhenCalledTwiceWithinASecond) {
    Haptics().SampleVibrationSequence();
    Seconds(0.5f);
    EXPECT_EQ(platform.Vibrations().size(), 1u);
    Haptics().SampleVibrationSequence();
    EXPECT_EQ(platform.Vibrations().size(), 2u) << "the new sequence's first pulse at once";
    // Now 1.2 s after the first call and 0.7 s after the second: an old sequence still running
    // would have pulsed at about 1 s.
    Seconds(0.7f);
    EXPECT_EQ(platform.Vibrations().size(), 2u) << "the first sequence's second pulse never comes";
    // 1.1 s after the restart, the new sequence gives its second pulse.
    Seconds(0.4f);
    EXPECT_EQ(platform.Vibrations().size(), 3u);
    Seconds(3.0f);
    // Four in all: one from the abandoned sequence and three from the one that ran to its end.
    EXPECT_EQ(platform.Vibrations(), std::vector<P>(4, P::LightImpact));
}

}  // namespace
