// A coin standing in the scene that flies into its counter when collected: idle it turns and
// bobs; collected it shrinks a little and flies straight to the counter at a set speed.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "game/economy/currency_type.h"
#include "game/framework/pool/poolable_object.h"

class UiCurrency;

class CurrencyFlowObject : public PoolableObject {
public:
    enum class RotationType { None = 0, Always = 1, Partial = 2 };

    static constexpr float kCollectScale = 0.4f;
    static constexpr float kShrinkTime = 0.18f;

    int amount = 5;
    // World units per second.
    int speed = 30;
    ::CurrencyType currencyType = ::CurrencyType::Money;
    RotationType rotationType = RotationType::Always;
    glm::vec3 startRotation{0.0f};
    float rotationSpeed = 12.0f;
    bool canLevitate = true;
    float levitateAmount = 0.4f;
    float levitateDuration = 1.2f;
    engine::Ref<engine::Transform> visual;
    // Set for a gain stored already (a payment): landing only lets this counter count it.
    engine::Ref<UiCurrency> shownBy;

    void Init() override;
    void CleanUp() override;
    // Announces `amount` with this coin as the place it comes from.
    void CollectCoin();
    // Flies to targetPos (world) and stores `value` there, or lets `shownBy` count it.
    virtual void Collect(const glm::vec3& targetPos, double value);
    // Arrived: stores `value`, or lets `shownBy` count it; then back to the pool.
    void Land(double value);

private:
    engine::Tween rotateTween_;
    engine::Tween levitateTween_;
    engine::Tween flight_;
};
