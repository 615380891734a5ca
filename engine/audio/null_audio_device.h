// The output of runs without sound: mixes in step with the game, records what started, can dump it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/wav_writer.h"

namespace engine {

class NullAudioDevice final : public AudioDevice {
public:
    // Listens to the mixer's starts for as long as it lives.
    explicit NullAudioDevice(AudioMixer& mixer);
    ~NullAudioDevice() override;
    NullAudioDevice(const NullAudioDevice&) = delete;
    NullAudioDevice& operator=(const NullAudioDevice&) = delete;

    // From now on the mix also goes to a WAV file.
    bool StartDump(const std::filesystem::path& file, std::string& error);
    // Completes the file; false when writing it failed.
    bool FinishDump();

    // Mixes the frames that frameSeconds of real time would have played.
    void Update(double frameSeconds) override;

    // Every start so far, in order.
    const std::vector<AudioPlayRecord>& Plays() const { return plays_; }

private:
    AudioMixer& mixer_;
    WavWriter dump_;
    std::vector<float> buffer_;
    std::vector<AudioPlayRecord> plays_;
    // Fractions of a frame carried to the next update, so time never drifts.
    double owed_ = 0.0;
};

}  // namespace engine
