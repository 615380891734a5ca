// Mixing without a sound card: the voices still advance and end as they would on a real one.
#include "engine/audio/null_audio_device.h"

#include <algorithm>
#include <cmath>

namespace engine {

NullAudioDevice::NullAudioDevice(AudioMixer& mixer) : mixer_(mixer) {
    mixer_.SetPlayListener([this](const AudioPlayRecord& record) { plays_.push_back(record); });
}

NullAudioDevice::~NullAudioDevice() {
    mixer_.SetPlayListener(nullptr);
    FinishDump();
}

bool NullAudioDevice::StartDump(const std::filesystem::path& file, std::string& error) {
    return dump_.Open(file, kAudioSampleRate, error);
}

bool NullAudioDevice::FinishDump() { return dump_.Close(); }

void NullAudioDevice::Update(double frameSeconds) {
    owed_ += std::max(0.0, frameSeconds) * kAudioSampleRate;
    const int frames = static_cast<int>(std::floor(owed_));
    if (frames <= 0) return;
    owed_ -= frames;
    buffer_.resize(static_cast<size_t>(frames) * 2);
    mixer_.Mix(buffer_.data(), frames);
    dump_.Write(buffer_.data(), frames);
}

}  // namespace engine
