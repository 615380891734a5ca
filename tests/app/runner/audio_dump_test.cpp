// A headless autoplay run's --audio-dump: as long as the run, never silent, never clipped, in range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "app/runner/game_session.h"
#include "engine/storage/data_folder.h"
#include "tests/app/test_assets.h"

namespace {

// Plays twenty seconds of a headless session, then reads the sound file it wrote and judges its
// length, peak and average loudness. Samples turns the file into 16-bit values with both channels
// interleaved, and one pass over them gives both levels in decibels below full scale. The session
// sits in a block of its own, so it is destroyed before the file is read.
std::vector<int16_t> Samples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> samples;
    // Skips the 44-byte header of a plain WAV file; the test on at + 1 leaves out an odd last
    // byte.
    for (size_t at = 44; at + 1 < bytes.size(); at += 2) {
        // The low byte comes first: 0x34 0x12 gives 0x1234. Without the unsigned casts, a low byte
        // of 0x80 or more would extend its sign over the high one.
        samples.push_back(static_cast<int16_t>(static_cast<unsigned char>(bytes[at]) |
                                               static_cast<unsigned char>(bytes[at + 1]) << 8));
    }
    return samples;
}

TEST(AudioDump, TwentyAutoplaySecondsAreHeardSoftlyAndNeverClip) {
    TestAssets assets;
    char pattern[] = "/tmp/vc-dump-XXXXXX";
    const std::filesystem::path dir = mkdtemp(pattern);
    app::AppOptions options;
    options.headless = true;
    options.autoplay = true;
    options.gameSeconds = 20;
    options.dataDir = dir;
    options.audioDump = dir / "run.wav";
    std::ostringstream out, err;
    {
        app::GameSession session(options, out, err);
        ASSERT_EQ(session.Run(), app::kExitOk) << err.str();
    }
    const std::vector<int16_t> samples = Samples(options.audioDump);
    engine::DataFolder::SetPath({});
    std::filesystem::remove_all(dir);

    // One frame of sound per frame, stereo; the closing frame may add its own.
    ASSERT_GE(samples.size(), 20u * 48000u * 2u);
    // Allows 1600 extra stereo frames, a thirtieth of a second: 1,923,200 samples against the
    // minimum of 1,920,000.
    ASSERT_LE(samples.size(), 20u * 48000u * 2u + 1600u * 2u);
    int peak = 0;
    double sum = 0.0;
    for (int16_t s : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        sum += static_cast<double>(s) * s;
    }
    // Full scale is 0 dB, so an average level of a tenth of it, about 3277, gives -20 dB and lies
    // within the limits below.
    const double rmsDb = 20.0 * std::log10(std::sqrt(sum / static_cast<double>(samples.size())) / 32768.0);
    const double peakDb = 20.0 * std::log10(peak / 32768.0);
    EXPECT_LT(peakDb, -0.9) << "the limiter keeps a decibel under full scale";
    EXPECT_GT(rmsDb, -32.0) << "too quiet to hear on a phone";
    EXPECT_LT(rmsDb, -16.0) << "too loud for a game played for hours";
}

}  // namespace
