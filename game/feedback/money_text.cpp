// The money label's text, rise and fade.
#include "game/feedback/money_text.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"

// Places the whole object on the canvas, then animates only its label with two independent tweens,
// one for the rise and one for the fade. The end of the fade deactivates the object. PlayAnim sets
// neither the label's alpha nor its offset first, so it relies on CleanUp having put both back to
// 1 and zero.
void MoneyText::PlayAnim(const glm::vec2& canvasPos, const std::string& amountText) {
    transform().SetLocalScale(glm::vec3(1.0f));
    transform().SetLocalPosition(glm::vec3(canvasPos, 0.0f));
    EffectLabel* label = moneyText.Get();
    if (!label) {
        engine::Log::Error("\"" + gameObject().Name() + "\" has no money label to show");
        Deactivate();
        return;
    }
    label->text = "<sprite=0>" + amountText;
    engine::Ref<engine::Transform> text(&label->transform());
    engine::Tweens::LocalMoveY(text, kRise, kRiseTime);
    engine::Ref<MoneyText> self(this);
    engine::Ref<EffectLabel> target = moneyText;
    engine::Tweens::Float(target, [target] { return target->alpha; }, [target](float a) { target->alpha = a; },
                          0.0f, kFadeTime)
        .SetDelay(kFadeDelay)
        .OnComplete([self] {
            if (self) self->Deactivate();
        });
}

// A copy called back early must not be moved or handed back again by its old tweens.
void MoneyText::CleanUp() {
    PoolableObject::CleanUp();
    if (EffectLabel* label = moneyText.Get()) {
        engine::TweenManager& tweens = engine::TweenManager::Current();
        // Two kills are needed, because the fade is bound to the label and the rise to the label's
        // transform.
        tweens.KillTarget(label);
        tweens.KillTarget(&label->transform());
        label->alpha = 1.0f;
        label->transform().SetLocalPosition(glm::vec3(0.0f));
    }
}
