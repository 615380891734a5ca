// The RIFF header, written first with empty sizes and completed at close.
#include "engine/audio/wav_writer.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// Low byte first, as RIFF requires: 0x1234 goes out as 34, 12. Bits above the low 16 are dropped.
void Put16(std::vector<unsigned char>& out, uint32_t v) {
    out.push_back(v & 0xff);
    out.push_back((v >> 8) & 0xff);
}

void Put32(std::vector<unsigned char>& out, uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

std::vector<unsigned char> Header(int sampleRate, uint32_t dataBytes) {
    std::vector<unsigned char> h;
    const auto tag = [&](const char* t) { h.insert(h.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 is 36, plus the
    // samples.
    Put32(h, 36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    Put32(h, 16);
    Put16(h, 1);  // PCM
    Put16(h, 2);
    Put32(h, static_cast<uint32_t>(sampleRate));
    // Bytes per second at 4 bytes a frame (two 16-bit channels): 48000 Hz gives 192000.
    Put32(h, static_cast<uint32_t>(sampleRate) * 4);
    Put16(h, 4);
    Put16(h, 16);
    tag("data");
    Put32(h, dataBytes);
    return h;
}

}  // namespace

WavWriter::~WavWriter() { Close(); }

bool WavWriter::Open(const std::filesystem::path& file, int sampleRate, std::string& error) {
    Close();
    file_ = std::fopen(file.c_str(), "wb");
    if (!file_) {
        error = "cannot write " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    const std::vector<unsigned char> header = Header(sampleRate, 0);
    // A short write does not fail Open; it is remembered and makes Close return false.
    failed_ = std::fwrite(header.data(), 1, header.size(), file_) != header.size();
    dataBytes_ = 0;
    sampleRate_ = sampleRate;
    return true;
}

void WavWriter::Write(const float* stereo, int frames) {
    if (!file_ || frames <= 0) return;
    std::vector<unsigned char> bytes;
    bytes.reserve(static_cast<size_t>(frames) * 4);
    for (int i = 0; i < 2 * frames; ++i) {
        // Clamping first keeps the scaled value within -32767..32767, so the int16_t cast cannot
        // overflow; 0.5 becomes 16384.
        const float s = std::clamp(stereo[i], -1.0f, 1.0f);
        Put16(bytes, static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * 32767.0f))));
    }
    failed_ |= std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size();
    dataBytes_ += static_cast<uint32_t>(bytes.size());
}

bool WavWriter::Close() {
    // Closing twice is harmless: the destructor's call after an explicit Close writes nothing, and
    // the earlier result is returned again.
    if (!file_) return !failed_;
    const std::vector<unsigned char> header = Header(sampleRate_, dataBytes_);
    // The header has a fixed length, so rewriting it at offset 0 replaces the zero sizes without
    // touching the samples.
    failed_ |= std::fseek(file_, 0, SEEK_SET) != 0;
    failed_ |= std::fwrite(header.data(), 1, header.size(), file_) != header.size();
    // fclose flushes what is still buffered, so its failure also means lost data.
    failed_ |= std::fclose(file_) != 0;
    file_ = nullptr;
    return !failed_;
}

}  // namespace engine
