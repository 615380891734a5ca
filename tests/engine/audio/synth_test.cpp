// The synthesiser: every wave sounds and reaches its level, tunes loop without a seam, notes read right.
#include <gtest/gtest.h>

#include <cmath>

#include "audio_measure.h"
#include "engine/audio/note_names.h"
#include "engine/audio/synth.h"

namespace {

// Renders sounds and tunes from their descriptions and checks the samples themselves: length, peak
// level, silence and repeatability. Synthesize mixes the voices of one sound, while Sequence lays
// notes out on a tune's steps; both give clips at 48000 samples a second, which Measure reduces to
// peak and RMS. NoteFrequency, tested last, turns a note name into hertz, or into nothing if it
// cannot be read.
TEST(Synth, EveryWaveAndFilterMakesASoundAtItsLevel) {
    using engine::SynthFilter;
    using engine::SynthWave;
    for (SynthWave wave : {SynthWave::Sine, SynthWave::Triangle, SynthWave::Square, SynthWave::Saw, SynthWave::Noise,
                           SynthWave::Pluck, SynthWave::Mallet}) {
        for (SynthFilter filter : {SynthFilter::None, SynthFilter::Lowpass, SynthFilter::Bandpass, SynthFilter::Highpass}) {
            engine::SynthVoice voice;
            voice.wave = wave;
            voice.filter = filter;
            voice.cutoff = 800.0f;
            voice.cutoffEnd = 3000.0f;
            const engine::AudioClip clip = engine::Synthesize({"x", 0.25f, -12.0f, {voice}});
            // 0.25 s x 48000, one sample a frame.
            ASSERT_EQ(clip.samples.size(), 12000u);
            const Loudness l = Measure(clip.samples);
            SCOPED_TRACE(testing::Message() << "wave " << static_cast<int>(wave) << " filter " << static_cast<int>(filter));
            // The peak must match the asked -12 dB, a factor of about 0.25, whatever the wave and
            // filter do to the loudness.
            EXPECT_NEAR(20.0f * std::log10(l.peak), -12.0f, 0.01f);
            EXPECT_GT(l.rms, 0.005f);
            // Smoothed ends: no click on start or stop.
            EXPECT_EQ(clip.samples.front(), 0.0f);
            EXPECT_LT(std::fabs(clip.samples.back()), 1e-3f);
        }
    }
}

TEST(Synth, TheSameDescriptionRendersTheSameSamples) {
    engine::SynthVoice noise;
    noise.wave = engine::SynthWave::Noise;
    // Two noise voices, since noise is where a random state carried from one call to the next
    // would show.
    const engine::SoundSpec spec{"n", 0.1f, -10.0f, {noise, noise}};
    EXPECT_EQ(engine::Synthesize(spec).samples, engine::Synthesize(spec).samples);
}

TEST(Synth, ADelayedVoiceIsSilentUntilItsDelay) {
    engine::SynthVoice late;
    late.delay = 0.1f;
    const engine::AudioClip clip = engine::Synthesize({"late", 0.2f, -10.0f, {late}});
    // 0.1 s x 48000 = 4800 samples.
    for (size_t i = 0; i < 4800; ++i) ASSERT_EQ(clip.samples[i], 0.0f) << i;
    EXPECT_GT(Measure(clip.samples).peak, 0.1f);
}

TEST(Synth, ATuneLastsItsStepsAndANoteRingingPastTheEndWrapsToTheStart) {
    engine::TuneSpec tune;
    tune.tempo = 120.0f;
    tune.stepsPerBeat = 2;  // a step is 0.25 s
    engine::SequencerTrack track;
    track.voice.wave = engine::SynthWave::Sine;
    track.voice.decay = 0.0f;
    // Two steps long, so a note on the last step outlasts the tune by one step.
    track.noteSeconds = 0.5f;
    // Only the last of four steps plays; its second half must sound at the loop's start.
    track.steps = {{}, {}, {}, {440.0f}};
    tune.tracks = {track};
    const engine::AudioClip clip = engine::Sequence(tune);
    // Four steps of 0.25 s make one second.
    ASSERT_EQ(clip.samples.size(), 48000u);
    // The note starts at sample 36000 and rings for 24000, so its last 12000 wrap to the start.
    // The head lies inside that part; samples 18000 to 30000 lie between its end and its start.
    const std::vector<float> head(clip.samples.begin(), clip.samples.begin() + 6000);
    const std::vector<float> middle(clip.samples.begin() + 18000, clip.samples.begin() + 30000);
    EXPECT_GT(Measure(head).rms, 0.05f);
    EXPECT_EQ(Measure(middle).peak, 0.0f);
}

TEST(NoteNames, NamesReadAsEqualTemperedPitches) {
    const struct {
        const char* name;
        float hz;
    } known[] = {{"A4", 440.0f}, {"C4", 261.626f}, {"C#4", 277.183f}, {"Db4", 277.183f}, {"A0", 27.5f}, {"B8", 7902.13f}};
    for (const auto& k : known) {
        const auto hz = engine::NoteFrequency(k.name);
        ASSERT_TRUE(hz) << k.name;
        EXPECT_NEAR(*hz, k.hz, 0.01f) << k.name;
    }
    // The octave is a single digit and stops at 8, letters are capitals and at most one accidental
    // is read.
    for (const char* bad : {"", "H4", "C", "C9", "Cx4", "c4", "C#44"}) EXPECT_FALSE(engine::NoteFrequency(bad)) << bad;
}

}  // namespace
