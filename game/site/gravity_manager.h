// The physics gravity, changed at once or over time and put back: debris floats a moment in the
// finale before it falls.
#pragma once

#include <glm/glm.hpp>

#include "engine/tween/tween.h"
#include "game/flow/scene_singleton.h"

class GravityManager : public SceneSingleton<GravityManager> {
public:
    // The gravity when the manager was made.
    glm::vec3 defaultGravity{0.0f};
    glm::vec3 startGravity{0.0f};
    glm::vec3 targetGravity{0.0f};
    engine::Tween gravityTween;

    void ChangeGravity(const glm::vec3& value, bool isInstant, float duration);
    void ResetGravity(bool isInstant, float duration);
    void KillGravityTween();

    void Awake() override;
    // The next scene must not inherit a changed gravity.
    void OnDestroy() override;

private:
    void StartChange(const glm::vec3& to, float duration);
};
