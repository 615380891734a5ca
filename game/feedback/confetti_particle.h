// The paper confetti that rains in front of the level-end camera once the last platform is down.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/particles/particle_system.h"
#include "game/flow/scene_singleton.h"

class ConfettiParticle : public SceneSingleton<ConfettiParticle> {
public:
    // How far ahead of its camera the paper falls, and how far above the view's top edge it starts.
    static constexpr float kDepth = 35.0f;
    static constexpr float kAboveView = 1.0f;
    static constexpr float kDefaultFov = 30.0f;

    // One system per paper colour, on children of this object.
    std::vector<engine::Ref<engine::ParticleSystem>> confetti;

    // Sits on the level-end camera: moves just above the top of the view for the main camera's
    // field of view, then plays every colour.
    void PlayParticle();

    // The local spot above the view's top edge for a vertical field of view in degrees.
    static glm::vec3 LocalSpot(float fieldOfView);
};
