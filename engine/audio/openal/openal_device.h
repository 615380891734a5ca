// The sound card through OpenAL: one streaming source fed from the mixer a few blocks ahead.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"

namespace engine {

class OpenAlDevice final : public AudioDevice {
public:
    // Null, with error saying why, when there is no device or it refuses a context.
    static std::unique_ptr<OpenAlDevice> Open(AudioMixer& mixer, std::string& error);
    ~OpenAlDevice() override;
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    // Refills the buffers the device has played; restarts the source after an underrun.
    void Update(double frameSeconds) override;

private:
    explicit OpenAlDevice(AudioMixer& mixer) : mixer_(mixer) {}
    std::string Start();
    void Queue(unsigned buffer);

    AudioMixer& mixer_;
    void* device_ = nullptr;
    void* context_ = nullptr;
    unsigned source_ = 0;
    std::vector<unsigned> buffers_;
    std::vector<float> mix_;
    std::vector<int16_t> pcm_;
};

}  // namespace engine
