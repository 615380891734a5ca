// Effects by name on the shipped sounds: each one sounds, soft; crowds are thinned; the master switch.
#include <gtest/gtest.h>

#include <cmath>

#include "audio_fixture.h"
#include "game/feedback/sound_manager.h"
#include "game/feedback/sound_object.h"
#include "game/framework/storage/prefs_store.h"
#include "tests/engine/audio/audio_measure.h"

namespace {

// Plays the shipped sounds by name through SoundManager and judges them at three places: the
// device's record of plays, the clips' own samples, and the mixed output. Seconds and Frame move
// the game along, which lets finished sounds return to the pool, while Listen pulls audio from the
// mixer without running a game frame. Tests that measure silence or loudness therefore have to
// listen past the part where the volume is still changing.
class SoundTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        GameAudio::Build(ShippedBank());
        Frame();
    }
    // The mix of the next frames, straight from the mixer.
    std::vector<float> Listen(int frames) {
        // Two samples for each audio frame, one per channel.
        std::vector<float> out(static_cast<size_t>(frames) * 2);
        mixer.Mix(out.data(), frames);
        return out;
    }
};

TEST_F(SoundTest, EverySoundNamePlaysASoftClipOfItsOwnOnTheEffectsGroup) {
    ASSERT_EQ(ShippedBank().sounds.size(), static_cast<size_t>(kSoundCount));
    for (int i = 0; i < kSoundCount; ++i) {
        const Sounds sound = static_cast<Sounds>(i);
        SCOPED_TRACE(std::string(SoundName(sound)));
        const size_t before = device.Plays().size();
        SoundObject* object = SoundManager::PlaySound(sound);
        ASSERT_NE(object, nullptr);
        ASSERT_EQ(device.Plays().size(), before + 1);
        EXPECT_EQ(device.Plays().back().clip, SoundName(sound));
        EXPECT_EQ(device.Plays().back().group, AudioBank::kEffectsGroup);
        const Loudness clip = Measure(ShippedBank().sounds[static_cast<size_t>(i)]->samples);
        EXPECT_GT(clip.rms, 0.003f) << "a sound must be heard";
        // A peak of 0.5 is about -6.02 dB and passes; the bound sits at -5.99 to leave a little
        // room for rounding.
        EXPECT_LE(20.0f * std::log10(clip.peak), -5.99f) << "no effect peaks above -6 dBFS";
        EXPECT_LE(ShippedBank().sounds[static_cast<size_t>(i)]->Seconds(), 2.0) << "effects are short";
        const Loudness heard = Measure(Listen(4800));
        EXPECT_GT(heard.rms, 0.0f);
        // Stopping the voices and drawing off a short stretch keeps this sound's tail out of the
        // next one's measurement.
        mixer.StopAll();
        Listen(480);
    }
}

TEST_F(SoundTest, AOneShotGoesBackToThePoolWhenItEndsALoopOnlyOnceStopped) {
    SoundObject* once = SoundManager::PlaySound(Sounds::ButtonClick);
    SoundObject* loop = SoundManager::PlaySound(Sounds::Ambient, true);
    ASSERT_TRUE(once && loop);
    Seconds(0.5f);
    EXPECT_FALSE(once->IsActive());
    Seconds(3.0f);
    EXPECT_TRUE(loop->IsActive()) << "a two-second loop still plays after three";
    loop->Stop();
    Frame(2);
    EXPECT_FALSE(loop->IsActive());
    EXPECT_EQ(mixer.PlayingVoices(), 0);
}

TEST_F(SoundTest, ACrowdPlacingBlocksInOneFrameIsThinnedToTheVoiceLimit) {
    // The limit comes from the shipped data, so the test follows when that value is tuned; zero
    // would leave nothing to check.
    const int limit = ShippedBank().sounds[static_cast<size_t>(Sounds::Place)]->maxVoices;
    ASSERT_GT(limit, 0);
    int started = 0;
    for (int frame = 0; frame < 30; ++frame) {
        // 300 minions at 4x place about 40 blocks a frame.
        for (int i = 0; i < 40; ++i) started += SoundManager::PlaySound(Sounds::Place) != nullptr;
        EXPECT_LE(mixer.PlayingVoices(), limit);
        Frame();
    }
    // Of 30 x 40 = 1200 requests, between 11 and 30 may start, at most one a frame on average. A
    // refused request returns null and is not counted.
    EXPECT_GT(started, 10);
    EXPECT_LE(started, 30);
}

TEST_F(SoundTest, SoundSwitchedOffSilencesTheMasterAtOnceAndAfterARestart) {
    // A loop is used so that there is still something to hear when the sound is switched back on
    // at the end.
    SoundManager::PlaySound(Sounds::Ambient, true);
    Frame();
    SoundManager::SetSoundOn(false);
    EXPECT_FALSE(Pello::Data::PrefsStore::GetBool(SoundManager::kSoundKey, true));
    EXPECT_EQ(mixer.MasterVolume(), 0.0f);
    Listen(480);  // the master ramps over one block
    EXPECT_EQ(Measure(Listen(4800)).peak, 0.0f);

    // A new mixer, as at the next start: the manager applies the saved switch as it wakes.
    engine::AudioMixer next;
    engine::AudioMixer::SetCurrent(&next);
    engine::GameObject::Create("SoundManager2")->AddComponent<SoundManager>();
    EXPECT_EQ(next.MasterVolume(), 0.0f);
    // The test's own mixer must be current again before the switch is turned on, because that is
    // the one measured below, and next is gone when this test ends.
    engine::AudioMixer::SetCurrent(&mixer);

    SoundManager::SetSoundOn(true);
    Listen(480);
    EXPECT_GT(Measure(Listen(4800)).rms, 0.0f);
}

}  // namespace
