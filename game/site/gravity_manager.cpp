// Gravity changes: set at once, or blended from the current gravity by a tween of 0..1.
#include "game/site/gravity_manager.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"

// The base Awake runs first. The gravity in force is then kept, because ResetGravity and OnDestroy
// put back exactly this value.
void GravityManager::Awake() {
    SceneSingleton<GravityManager>::Awake();
    defaultGravity = engine::Physics::Gravity();
}

void GravityManager::OnDestroy() {
    // A second manager being destroyed must not undo the gravity that the live instance controls.
    if (HasInstance() && Instance() != this) return;
    KillGravityTween();
    engine::Physics::SetGravity(defaultGravity);
}

void GravityManager::ChangeGravity(const glm::vec3& value, bool isInstant, float duration) {
    if (isInstant) {
        KillGravityTween();
        engine::Physics::SetGravity(value);
        return;
    }
    StartChange(value, duration);
}

void GravityManager::ResetGravity(bool isInstant, float duration) {
    KillGravityTween();
    if (isInstant) {
        engine::Physics::SetGravity(defaultGravity);
    } else {
        StartChange(defaultGravity, duration);
    }
}

void GravityManager::KillGravityTween() {
    if (gravityTween.IsActive()) gravityTween.Kill();
    gravityTween = {};
}

void GravityManager::StartChange(const glm::vec3& to, float duration) {
    // The running callback reads startGravity and targetGravity, so it is stopped before they
    // change.
    KillGravityTween();
    startGravity = engine::Physics::Gravity();
    targetGravity = to;
    const engine::Ref<GravityManager> self(this);
    gravityTween = engine::Tweens::Float(self, 0.0f, 1.0f, duration, [self](float t) {
        if (const GravityManager* g = self.Get()) {
            // Halfway from (0, -10, 0) to zero, t = 0.5 gives (0, -5, 0). The clamp keeps a t
            // outside 0..1 from passing either end.
            engine::Physics::SetGravity(g->startGravity + (g->targetGravity - g->startGravity) * std::clamp(t, 0.0f, 1.0f));
        }
    });
}
