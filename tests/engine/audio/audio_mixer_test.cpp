// The mixer: groups and master, voices that loop, fade and end, the limits that thin a crowd, the ceiling.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "audio_measure.h"
#include "engine/audio/audio_mixer.h"

namespace {

// A constant tone is easy to reason about: every output sample is level x gains.
std::shared_ptr<const engine::AudioClip> Constant(float level, int frames, int maxVoices = 0, double interval = 0) {
    return std::make_shared<const engine::AudioClip>(
        engine::AudioClip{"tone", std::vector<float>(static_cast<size_t>(frames), level), maxVoices, interval});
}

// Output is interleaved stereo, two floats a frame, so out[2 * n] is the first channel of frame n.
// Each call also moves the mixer's time on, which is what ends clips, ramps and start intervals.
std::vector<float> Mix(engine::AudioMixer& mixer, int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    mixer.Mix(out.data(), frames);
    return out;
}

class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        music = mixer.AddGroup("Music", "MusicVolume");
        effects = mixer.AddGroup("Effects", "EffectsVolume");
    }
    engine::AudioMixer mixer;
    int music = -1;
    int effects = -1;
};

TEST_F(MixerTest, GroupsAreFoundByNameAndTheirVolumeIsTheExposedParameter) {
    EXPECT_EQ(mixer.AddGroup("Music", "Other"), music);
    EXPECT_EQ(mixer.FindGroup("Effects"), effects);
    EXPECT_EQ(mixer.FindGroup("Voices"), -1);
    EXPECT_TRUE(mixer.SetParameter("MusicVolume", -6.0f));
    EXPECT_FALSE(mixer.SetParameter("Nope", -6.0f));
    float db = 0.0f;
    ASSERT_TRUE(mixer.GetParameter("MusicVolume", db));
    EXPECT_FLOAT_EQ(db, -6.0f);

    // The leading true makes the voice loop.
    mixer.Play(Constant(0.25f, 48000), music, {true});
    Mix(mixer, 512);  // the group's change ramps over one block
    const Loudness l = Measure(Mix(mixer, 512));
    // -6 dB is a gain of 10^(-6 / 20), about 0.501, so the tone comes out near 0.125.
    EXPECT_NEAR(l.peak, 0.25f * 0.501f, 1e-3f);
}

TEST_F(MixerTest, AMutedGroupAndAZeroMasterAreSilentAndComeBackWhenUndone) {
    mixer.Play(Constant(0.2f, 48000), effects, {true});
    mixer.SetGroupMute(effects, true);
    // The block right after a change still carries the ramp, so it is thrown away and the exact
    // zero is checked on the next one.
    Mix(mixer, 256);
    EXPECT_EQ(Measure(Mix(mixer, 256)).peak, 0.0f);
    mixer.SetGroupMute(effects, false);
    mixer.SetMasterVolume(0.0f);
    Mix(mixer, 256);
    EXPECT_EQ(Measure(Mix(mixer, 256)).peak, 0.0f);
    mixer.SetMasterVolume(1.0f);
    Mix(mixer, 256);
    // The looping voice was silenced, not stopped, and so returns at its full 0.2.
    EXPECT_NEAR(Measure(Mix(mixer, 256)).peak, 0.2f, 1e-4f);
}

TEST_F(MixerTest, AOneShotEndsWithItsClipAndALoopGoesOnUntilStopped) {
    const auto oneShot = mixer.Play(Constant(0.1f, 300), effects);
    const auto loop = mixer.Play(Constant(0.1f, 300), music, {true});
    // More than three lengths of the 300-frame clip: the one-shot has run out, the loop has
    // wrapped.
    Mix(mixer, 1000);
    EXPECT_FALSE(mixer.IsPlaying(oneShot));
    EXPECT_TRUE(mixer.IsPlaying(loop));
    mixer.Stop(loop);
    // The voice counts as stopped at once, although its ramp is still to be heard.
    EXPECT_FALSE(mixer.IsPlaying(loop));
    // The stop ramps down over a few milliseconds rather than cutting the wave.
    const std::vector<float> tail = Mix(mixer, 480);
    EXPECT_GT(std::fabs(tail[0]), 0.05f);
    // Frame 200 is about 4 ms into the ramp at 48000 frames a second; by then less than half the
    // level may remain.
    EXPECT_LT(std::fabs(tail[2 * 200]), 0.05f);
    EXPECT_EQ(Measure(Mix(mixer, 480)).peak, 0.0f);
    EXPECT_EQ(mixer.PlayingVoices(), 0);
}

TEST_F(MixerTest, AFadeReachesItsVolumeAndAFadeOutStopsTheVoice) {
    const auto voice = mixer.Play(Constant(0.5f, 96000), music, {true});
    // The fade lasts 0.01 s, or 480 frames, just what the next Mix renders. It ends at 0.5 x 0.2 =
    // 0.1.
    mixer.Fade(voice, 0.2f, 0.01, false);
    Mix(mixer, 480);
    EXPECT_NEAR(Measure(Mix(mixer, 64)).peak, 0.1f, 1e-4f);
    mixer.Fade(voice, 0.0f, 0.01, true);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    Mix(mixer, 500);
    EXPECT_EQ(Measure(Mix(mixer, 64)).peak, 0.0f);
    EXPECT_EQ(mixer.PlayingVoices(), 0);
}

TEST_F(MixerTest, AClipsVoiceLimitAndIntervalThinRepeatsOut) {
    // At most two voices at a time, with starts at least 0.02 s apart. Each voice lasts 4800
    // frames, 100 ms.
    const auto pop = Constant(0.01f, 4800, 2, 0.02);
    EXPECT_TRUE(mixer.Play(pop, effects));
    EXPECT_FALSE(mixer.Play(pop, effects)) << "a second start in the same instant";
    Mix(mixer, 960);  // 20 ms
    EXPECT_TRUE(mixer.Play(pop, effects));
    // Another 20 ms, so that the interval is over and only the voice limit can refuse the next
    // start.
    Mix(mixer, 960);
    EXPECT_FALSE(mixer.CanStart(*pop)) << "two already sound";
    EXPECT_FALSE(mixer.Play(pop, effects));
    // The second voice began at frame 960 and ends at 5760; the clock now stands at 6720, so both
    // places are free.
    Mix(mixer, 4800);
    EXPECT_TRUE(mixer.Play(pop, effects));
}

TEST_F(MixerTest, RefusedPlaysGiveNoVoice) {
    EXPECT_FALSE(mixer.Play(nullptr, effects));
    EXPECT_FALSE(mixer.Play(Constant(0.1f, 0), effects));
    // SetUp adds just two groups, so 7 names none.
    EXPECT_FALSE(mixer.Play(Constant(0.1f, 10), 7));
    // Every voice has a clip of its own, which keeps the per-clip limits out of it and fills the
    // mixer's total.
    for (int i = 0; i < engine::AudioMixer::kMaxVoices; ++i) ASSERT_TRUE(mixer.Play(Constant(0.001f, 100), effects));
    EXPECT_FALSE(mixer.Play(Constant(0.001f, 100), effects)) << "every voice is taken";
}

TEST_F(MixerTest, ALoudPileUpIsHeldUnderTheCeiling) {
    // 32 voices at 0.5 would add up to as much as 16 without the limiter.
    for (int i = 0; i < 32; ++i) mixer.Play(Constant(0.5f, 48000), i % 2 ? music : effects, {false, 1.0f, i % 3 - 1.0f});
    const Loudness l = Measure(Mix(mixer, 48000));
    EXPECT_LE(l.peak, engine::AudioMixer::kCeiling + 1e-6f);
    EXPECT_GT(l.rms, 0.8f) << "the limiter holds the level, it does not drop it";
}

TEST_F(MixerTest, StartsAreToldWithTheirGroupAndFrame) {
    std::vector<engine::AudioPlayRecord> plays;
    // The listener holds a reference to the local vector, so nothing may be played once this test
    // has returned.
    mixer.SetPlayListener([&](const engine::AudioPlayRecord& r) { plays.push_back(r); });
    mixer.Play(Constant(0.1f, 100), effects);
    Mix(mixer, 300);
    mixer.Play(Constant(0.1f, 100), music);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].group, "Effects");
    EXPECT_EQ(plays[0].startFrame, 0);
    EXPECT_EQ(plays[1].group, "Music");
    // A start is stamped with the frames mixed before it, and told during Play: no Mix follows the
    // second one.
    EXPECT_EQ(plays[1].startFrame, 300);
}

}  // namespace
