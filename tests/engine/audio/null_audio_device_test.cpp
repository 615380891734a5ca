// The null device: mixes exactly the frames a run's time would play, records starts, dumps a WAV.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/audio/null_audio_device.h"

namespace {

// Plays a clip through a NullAudioDevice, then checks the frames mixed, the starts recorded and
// the WAV it wrote. Update turns elapsed seconds into mixed frames, and the dump collects them
// between StartDump and FinishDump. Read32 reads header fields lowest byte first, going through
// unsigned char so that a high byte does not spread its sign. It does no bounds check, so the size
// is asserted before it is used.
uint32_t Read32(const std::vector<char>& b, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

TEST(NullAudioDevice, MixesInStepWithTheFramesAndDumpsAReadableWav) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "null_audio_device_test.wav";
    engine::AudioMixer mixer;
    const int group = mixer.AddGroup("Effects", "EffectsVolume");
    std::string error;
    {
        // The inner scope ends the device before the file is read back.
        engine::NullAudioDevice device(mixer);
        ASSERT_TRUE(device.StartDump(file, error)) << error;
        auto clip = std::make_shared<const engine::AudioClip>(engine::AudioClip{"beep", std::vector<float>(800, 0.5f)});
        mixer.Play(clip, group);
        // Each step is 48000 / 30 = 1600 frames; a rounding loss would show in the exact count
        // below.
        for (int i = 0; i < 30; ++i) device.Update(1.0 / 30.0);
        mixer.Play(clip, group);
        ASSERT_EQ(device.Plays().size(), 2u);
        EXPECT_EQ(device.Plays()[1].clip, "beep");
        EXPECT_EQ(device.Plays()[1].startFrame, 48000) << "thirty frames are one second, to the frame";
        EXPECT_EQ(mixer.FramesMixed(), 48000);
        EXPECT_TRUE(device.FinishDump());
    }
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A 44-byte header, then two channels of two bytes for each frame.
    ASSERT_EQ(bytes.size(), 44u + 48000u * 4u);
    EXPECT_EQ(std::string(bytes.data(), 4), "RIFF");
    // The RIFF size leaves out the first 8 bytes of the file, hence 36 and not 44.
    EXPECT_EQ(Read32(bytes, 4), 36u + 48000u * 4u);
    EXPECT_EQ(Read32(bytes, 24), 48000u);
    EXPECT_EQ(Read32(bytes, 40), 48000u * 4u);
    const int16_t first = static_cast<int16_t>(static_cast<unsigned char>(bytes[44]) | bytes[45] << 8);
    // 0.5 x 32768: the voice is at full level from its first sample.
    EXPECT_EQ(first, 16384);
    std::filesystem::remove(file);
}

TEST(NullAudioDevice, ADumpItCannotWriteIsRefusedWithTheFileNamed) {
    engine::AudioMixer mixer;
    engine::NullAudioDevice device(mixer);
    std::string error;
    EXPECT_FALSE(device.StartDump("/nonexistent-folder/x.wav", error));
    EXPECT_NE(error.find("/nonexistent-folder/x.wav"), std::string::npos) << error;
}

}  // namespace
