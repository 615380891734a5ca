// Where the mix goes: called once a frame to keep the output fed.
#pragma once

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Mixes what the output needs now; frameSeconds is the real time the frame took.
    virtual void Update(double frameSeconds) = 0;
};

}  // namespace engine
