// Hand-held wobble of a virtual camera: a fixed wave profile scaled by the amplitude gain.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/behaviour.h"

class CameraNoise : public engine::Behaviour {
public:
    // 0 is a still camera; shakes raise it and let it fall back to 0.
    float amplitudeGain = 0.0f;
    // Scales how fast the profile runs.
    float frequencyGain = 1.0f;

    void Advance(float deltaTime);
    // In the camera's own axes; zero while the gain is 0.
    glm::vec3 PositionOffset() const;
    // Applied after the camera's rotation; none while the gain is 0.
    glm::quat RotationOffset() const;

private:
    float time_ = 0.0f;
};
