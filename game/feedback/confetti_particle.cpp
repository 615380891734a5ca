// Placing the confetti above the level-end view and starting its paper rain.
#include "game/feedback/confetti_particle.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

glm::vec3 ConfettiParticle::LocalSpot(float fieldOfView) {
    const float top = std::tan(glm::radians(0.5f * fieldOfView)) * kDepth;
    return {0.0f, top + kAboveView, kDepth};
}

// The level's field of view is only known once its camera settings are in.
void ConfettiParticle::PlayParticle() {
    const engine::Camera* camera = engine::Camera::Main();
    transform().SetLocalPosition(LocalSpot(camera ? camera->FieldOfView() : kDefaultFov));
    for (const auto& ref : confetti) {
        if (engine::ParticleSystem* system = ref.Get()) system->Play();
    }
}
