// The money label that rises from where a voxel was paid; a pooled interface effect.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "game/feedback/effect_label.h"
#include "game/framework/pool/poolable_object.h"

class MoneyText : public PoolableObject {
public:
    static constexpr float kRise = 150.0f;
    static constexpr float kRiseTime = 1.0f;
    static constexpr float kFadeDelay = 0.2f;
    static constexpr float kFadeTime = 0.8f;

    // On a child of this object, so it can rise while the object stays where it was placed.
    engine::Ref<EffectLabel> moneyText;

    // Shows "<sprite=0>" and the amount's text at canvasPos (local to the parent, z 0); the text
    // rises 150 in 1 s and fades out from 0.2 s to 1 s, then the copy goes back to the pool.
    // The caller has paid the amount already, formatted it the way the counter does (a raw
    // fractional or huge amount is unreadable) and converted the world point to the canvas.
    void PlayAnim(const glm::vec2& canvasPos, const std::string& amountText);
    void CleanUp() override;
};
