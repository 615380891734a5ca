// The strike: the direction picked among 39 from -44.7 to 44.7 degrees, the bar to 0 and back.
#include "game/ui/tw_hitting_letter.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"

// Each strike turns the direction pivot, swings the bar in and returns control once the bar lands,
// so a caller can put the letter on the paper at that moment.
engine::Routine TwHittingLetter::HitAnimation() {
    ++strikes;
    const int k = engine::Random::Range(0, 39);
    // Index 0 gives -44.7 degrees, 19 gives 0 and 38 gives 44.7.
    if (directionPivot) directionPivot->SetLocalEulerAngles({0.0f, 0.0f, -44.7f + 89.4f * static_cast<float>(k) / 38.0f});
    if (hitPivot) {
        hitPivot->SetLocalEulerAngles({startRotation, 0.0f, 0.0f});
        const engine::Ref<engine::Transform> bar = hitPivot;
        const float rest = startRotation;
        // The way back starts 0.05 s after landing, so the whole swing takes 0.25 s.
        engine::Tweens::LocalRotate(bar, glm::vec3(0.0f), kStrikeTime).OnComplete([bar, rest] {
            if (bar) engine::Tweens::LocalRotate(bar, {rest, 0.0f, 0.0f}, kStrikeTime).SetDelay(0.05f);
        });
    }
    co_await engine::WaitSeconds(kStrikeTime);
}
