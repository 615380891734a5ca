// A burst of coin particles that fly free a moment and are then pulled into their counter;
// every particle that arrives pays its share.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/particles/particle_system.h"
#include "game/economy/currency_type.h"
#include "game/framework/pool/poolable_object.h"

class UiCurrency;

class CurrencyFlowParticle : public PoolableObject {
public:
    // A particle this close to the attractor has arrived.
    static constexpr float kArriveDistance = 0.1f;

    ::CurrencyType currencyType = ::CurrencyType::Money;
    engine::Ref<engine::ParticleSystem> particle;
    // Seconds the particles fly free before the pull.
    float delay = 0.45f;
    // Top pull speed, world units per second.
    float speed = 40.0f;
    float speedModifySpeed = 20.0f;
    glm::vec3 attractorPosition{0.0f};
    float perParticleAmount = 1.0f;
    float currentCollectedAmount = 0.0f;
    bool canMove = false;
    float currentSpeed = 0.0f;
    // Set for a gain stored already (a payment): arrivals only let this counter count it.
    engine::Ref<UiCurrency> shownBy;

    // One particle per unit of amount, each worth 1; particleCount is not used.
    void Collect(const glm::vec3& targetPos, int amount, int particleCount);
    // A payment shown by `counter`: `particles` particles share `value` between them.
    void Show(const glm::vec3& targetPos, double value, int particles, UiCurrency& counter);

    // After the system's own step: pulls the particles, pays the arrivals.
    void LateUpdate() override;
    void CleanUp() override;

private:
    void Burst(const glm::vec3& targetPos, int count);
    void Pay(double value);

    glm::vec3 savedGravity_{0.0f};
    bool gravitySaved_ = false;
    bool shows_ = false;
    double shareLeft_ = 0.0;
};
