// The label that rises and fades where a merged minion lands; a pooled effect.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/feedback/effect_label.h"
#include "game/framework/pool/poolable_object.h"

class MergeText : public PoolableObject {
public:
    static constexpr float kRise = 5.0f;
    static constexpr float kDuration = 1.0f;

    engine::Ref<EffectLabel> mergeText;
    // The child that rises; the label sits on it.
    engine::Ref<engine::Transform> visual;

    // Moves to pos (world); the visual rises and the label fades, then the copy goes back to the pool.
    void Play(const glm::vec3& pos);
    void CleanUp() override;
};
