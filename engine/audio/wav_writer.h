// Streams 16-bit stereo PCM into a WAV file, so a long run never holds its sound in memory.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace engine {

class WavWriter {
public:
    WavWriter() = default;
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    // False, with error naming the file, when it cannot be written.
    bool Open(const std::filesystem::path& file, int sampleRate, std::string& error);
    bool IsOpen() const { return file_ != nullptr; }
    // Interleaved stereo floats, clamped to full scale.
    void Write(const float* stereo, int frames);
    // Writes the sizes into the header and closes; false if any write failed.
    bool Close();

private:
    std::FILE* file_ = nullptr;
    uint32_t dataBytes_ = 0;
    int sampleRate_ = 0;
    bool failed_ = false;
};

}  // namespace engine
