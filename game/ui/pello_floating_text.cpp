// Pop and drift run together on game time; the fade follows the drift, then the copy goes back.
#include "game/ui/pello_floating_text.h"

#include <random>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "game/ui/ui_flight_templates.h"

namespace {

// The texts' jitter comes from their own generator: showing a text must not change what the
// game draws next, or a purchase would change how the rest of a seeded run plays.
float Jitter(float min, float max) {
    // Static with a fixed seed, so all texts draw from one sequence that is the same in each run.
    static std::minstd_rand generator(7);
    // Scales a draw from 0 to 1 into the range: 0.25 between 1.5 and 2.5 gives 1.75.
    return min + (max - min) * std::uniform_real_distribution<float>(0.0f, 1.0f)(generator);
}

}  // namespace

PelloFloatingText* PelloFloatingText::TextAt(const glm::vec3& pos, const std::string& text) {
    return TextAt(pos, text, engine::Color(1.0f));
}

// Returns null when no text could be taken, so callers must test the result. The text hands itself
// back after its fade, so the pointer is not one to keep.
PelloFloatingText* PelloFloatingText::TextAt(const glm::vec3& pos, const std::string& text, const engine::Color& color) {
    auto* floating = UiFlightTemplates::Take<PelloFloatingText>();
    if (floating) floating->Play(pos, text, color);
    return floating;
}

// With the default times the text lives 1 s: the 0.25 s pop falls inside the 0.5 s drift, and the
// 0.5 s fade comes after it.
void PelloFloatingText::Play(const glm::vec3& pos, const std::string& value, const engine::Color& color) {
    EffectLabel* label = text.Get();
    if (!label) {
        engine::Log::Error("\"" + gameObject().Name() + "\" has no label to float");
        Deactivate();
        return;
    }
    label->text = value;
    label->color = color;
    label->alpha = 1.0f;
    const glm::vec3 offset(Jitter(-appearDistortion.x, appearDistortion.x),
                           Jitter(-appearDistortion.y, appearDistortion.y),
                           Jitter(-appearDistortion.z, appearDistortion.z));
    const float length = glm::length(moveDirection);
    // Normalised so that dist alone sets how far it drifts; a zero direction leaves the text in
    // place, and it still fades.
    const glm::vec3 dir = length > 0.0f ? moveDirection / length : glm::vec3(0.0f);
    const float dist = Jitter(moveAmount.x, moveAmount.y);
    transform().SetPosition(pos + offset);
    // Set now so the label does not show at full size before the pop's first step.
    label->fontSize = 0.0f;
    const engine::Ref<EffectLabel> target = label;
    const float size = fontSize;
    // OutBack overshoots, so the letters grow a little past size before settling on it.
    pop_ = engine::Tweens::Float(target, 0.0f, 1.0f, kPopTime, [target, size](float s) {
               if (target) target->fontSize = size * s;
           }).SetEase(engine::Ease::OutBack);
    const engine::Ref<PelloFloatingText> self = this;
    const float fade = fadeTime;
    move_ = engine::Tweens::MoveBy(&transform(), dir * dist, moveTime)
                .SetEase(moveEase)
                .OnComplete([self, target, fade] {
                    if (!self || !target) return;
                    // Stored in a member so that CleanUp can stop a fade that began after Play
                    // returned.
                    self->fade_ = engine::Tweens::Float(target, 1.0f, 0.0f, fade, [target](float a) {
                                      if (target) target->alpha = a;
                                  })
                                      .SetEase(engine::Ease::Linear)
                                      .OnComplete([self] {
                                          if (self) self->Deactivate();
                                      });
                });
}

void PelloFloatingText::CleanUp() {
    PoolableObject::CleanUp();
    // A tween left running would go on writing to the label or the position after the text is
    // taken again.
    pop_.Kill();
    move_.Kill();
    fade_.Kill();
    if (EffectLabel* label = text.Get()) {
        label->alpha = 1.0f;
        label->fontSize = fontSize;
    }
}
