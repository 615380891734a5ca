// The noise profile: two detuned sine waves per axis, so the wobble never visibly repeats.
#include "game/camera_input/camera_noise.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/math3d.h"

namespace {

// The frequency counts cycles per unit of profile time, the phase is in radians.
struct Wave {
    float amplitude;
    float frequency;
    float phase;
};

using AxisWaves = Wave[2];

// Units per unit of gain; rotations in degrees.
constexpr AxisWaves kPositionWaves[3] = {
    {{0.6f, 9.1f, 0.0f}, {0.4f, 23.7f, 1.3f}},
    {{0.6f, 11.3f, 2.1f}, {0.4f, 19.9f, 0.7f}},
    {{0.2f, 7.7f, 4.2f}, {0.1f, 17.3f, 3.1f}},
};
constexpr AxisWaves kRotationWaves[3] = {
    {{1.2f, 8.3f, 0.4f}, {0.8f, 21.1f, 2.6f}},
    {{1.2f, 10.7f, 3.7f}, {0.8f, 18.9f, 1.9f}},
    {{0.6f, 6.1f, 5.0f}, {0.4f, 15.7f, 0.2f}},
};

// The waves' amplitudes add up to the bound of the result: an x rotation stays within 1.2 + 0.8 =
// 2 degrees at gain 1.
float Sample(const AxisWaves& waves, float time) {
    float sum = 0.0f;
    for (const Wave& w : waves) {
        sum += w.amplitude * std::sin(glm::two_pi<float>() * w.frequency * time + w.phase);
    }
    return sum;
}

glm::vec3 Sample(const AxisWaves (&axes)[3], float time) {
    return {Sample(axes[0], time), Sample(axes[1], time), Sample(axes[2], time)};
}

}  // namespace

// Summing scaled steps, rather than scaling a total time, lets frequencyGain change midway without
// a jump in the wobble.
void CameraNoise::Advance(float deltaTime) {
    time_ += deltaTime * frequencyGain;
}

glm::vec3 CameraNoise::PositionOffset() const {
    return amplitudeGain * Sample(kPositionWaves, time_);
}

// The gain scales the angles before they become a quaternion, so gain 0 gives the identity.
glm::quat CameraNoise::RotationOffset() const {
    return engine::Euler(amplitudeGain * Sample(kRotationWaves, time_));
}
