// A sound held in memory: mono float samples at the mixer's rate, and how often it may play.
#pragma once

#include <string>
#include <vector>

namespace engine {

inline constexpr int kAudioSampleRate = 48000;

struct AudioClip {
    std::string name;
    std::vector<float> samples;
    // At most this many voices of the clip at once (0: no limit), so a crowd stays pleasant.
    int maxVoices = 0;
    // Seconds of mixed output that must pass between two starts of the clip.
    double minInterval = 0.0;

    double Seconds() const { return static_cast<double>(samples.size()) / kAudioSampleRate; }
};

}  // namespace engine
