// The draw-in follows the target while it runs, so a moving target is still reached.
#include "game/ui/pello_collect_animation.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/time/time.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"

// Throws an object a short random way aside and then draws it into a target. CollectAnimation
// hands its arguments to the Collect routine, which runs the scatter, reads where it ended and
// steers from there frame by frame. The spin and the shrink run beside these steps as separate
// tweens.
void PelloCollectAnimation::CollectAnimation(engine::Ref<engine::Transform> target, std::function<void()> onComplete,
                                             std::function<void()> onStart) {
    StartRoutine(Collect(std::move(target), std::move(onComplete), std::move(onStart)));
}

engine::Routine PelloCollectAnimation::Collect(engine::Ref<engine::Transform> target, std::function<void()> onComplete,
                                               std::function<void()> onStart) {
    if (onStart) onStart();
    transform().SetLocalScale(glm::vec3(1.0f));
    const float x = engine::Random::Range(-scatterRangeHorizontal, scatterRangeHorizontal);
    const float z = engine::Random::Range(-scatterRangeHorizontal, scatterRangeHorizontal);
    const glm::vec3 scatter(x, scatterRangeVertical, z);
    const glm::vec3 spin(engine::Random::Value() * 720.0f, engine::Random::Value() * 720.0f,
                         engine::Random::Value() * 720.0f);
    const float d = engine::Random::Range(0.25f, 0.55f);
    const float c = engine::Random::Range(0.25f, 0.55f);
    const engine::Ref<engine::Transform> self = &transform();
    // Spans both phases, so the spin ends with the draw-in.
    engine::Tweens::RotateBy(self, spin, d + c).SetEase(engine::Ease::OutSine);
    co_await engine::Tweens::MoveBy(self, scatter, d).SetEase(engine::Ease::OutSine);
    const glm::vec3 p0 = transform().Position();
    // Delay and length add up to c: for c = 0.5 the shrink starts at 0.3 s and ends at 0.5 s.
    engine::Tweens::Scale(self, 0.0f, 0.4f * c).SetDelay(0.6f * c).SetEase(engine::Ease::InQuad);
    for (float elapsed = 0.0f; elapsed < c; elapsed += engine::Time::DeltaTime()) {
        const float e = std::clamp(engine::EvaluateEase(engine::Ease::InQuad, elapsed / c), 0.0f, 1.0f);
        // Measured from the fixed p0, not the current position: halfway in time e is 0.25, a
        // quarter of the way to wherever the target is now.
        if (target) transform().SetPosition(p0 + (target->Position() - p0) * e);
        co_await engine::NextFrame();
    }
    // The loop ends before drawing e = 1, so the last step is made here.
    if (target) transform().SetPosition(target->Position());
    if (onComplete) onComplete();
}
