// The bonus round's camera: the level-end view turning slowly round the model, and the light turn.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/flow/scene_singleton.h"

class BonusCamController : public SceneSingleton<BonusCamController> {
public:
    static constexpr float kTurnSeconds = 20.0f;
    static constexpr float kLightSeconds = 1.0f;
    static constexpr const char* kSpinId = "BonusCamSpin";

    // Set in the scene.
    engine::Ref<engine::Transform> light;
    glm::quat bonusLightRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<engine::Transform> bonusCamParent;

    // The level-end camera, then the spin.
    void OpenUnFinishedBonusCam();
    // A full turn about the up axis every kTurnSeconds, for ever.
    void RotateBonusCam();
    // Turns the light to bonusLightRotation.
    void OpenBonusCam();
};
