// The merge label's rise and fade.
#include "game/feedback/merge_text.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"

// Places the label, then runs two tweens of equal length, one lifting the visual and one fading
// the text; the end of the fade deactivates the object. CleanUp undoes both for the next use.
void MergeText::Play(const glm::vec3& pos) {
    transform().SetPosition(pos);
    if (!mergeText) {
        engine::Log::Error("\"" + gameObject().Name() + "\" has no merge label to show");
        // With no label there is no fade to end the effect, so it has to end here.
        Deactivate();
        return;
    }
    // The target is a world height, read after the root has moved to pos.
    if (engine::Transform* v = visual.Get()) engine::Tweens::MoveY(visual, v->Position().y + kRise, kDuration);
    engine::Ref<MergeText> self(this);
    engine::Ref<EffectLabel> label = mergeText;
    engine::Tweens::Float(label, [label] { return label->alpha; }, [label](float a) { label->alpha = a; }, 0.0f,
                          kDuration)
        .OnComplete([self] {
            if (self) self->Deactivate();
        });
}

// A copy called back early must not be moved or handed back again by its old tweens.
void MergeText::CleanUp() {
    PoolableObject::CleanUp();
    engine::TweenManager& tweens = engine::TweenManager::Current();
    if (engine::Transform* v = visual.Get()) {
        // Killed before the reset, or a running tween would overwrite it.
        tweens.KillTarget(v);
        v->SetLocalPosition(glm::vec3(0.0f));
    }
    if (EffectLabel* label = mergeText.Get()) {
        tweens.KillTarget(label);
        label->alpha = 1.0f;
    }
}
