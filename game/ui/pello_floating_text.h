// A short text that pops up at a world point, drifts and fades; a pooled effect.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "game/feedback/effect_label.h"
#include "game/framework/pool/poolable_object.h"

class PelloFloatingText : public PoolableObject {
public:
    static constexpr float kPopTime = 0.25f;

    engine::Ref<EffectLabel> text;
    // Distance drifted, min and max (world units).
    glm::vec2 moveAmount{1.5f, 2.5f};
    glm::vec3 moveDirection{0.0f, 1.0f, 0.0f};
    // Half-ranges of the random offset it appears at.
    glm::vec3 appearDistortion{0.4f, 0.2f, 0.4f};
    engine::Ease moveEase = engine::Ease::OutCubic;
    float moveTime = 0.5f;
    float fadeTime = 0.5f;
    // The label's letter height once popped.
    float fontSize = 1.0f;

    // White, or in a colour; nothing shows without a pool of floating texts.
    static PelloFloatingText* TextAt(const glm::vec3& pos, const std::string& text);
    static PelloFloatingText* TextAt(const glm::vec3& pos, const std::string& text, const engine::Color& color);

    void Play(const glm::vec3& pos, const std::string& text, const engine::Color& color);
    void CleanUp() override;

private:
    engine::Tween pop_, move_, fade_;
};
