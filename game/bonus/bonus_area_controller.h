// The bonus cannon: the player drags the aim across the model and holds a finger down to fire.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/flow/scene_singleton.h"

class BonusAreaController : public SceneSingleton<BonusAreaController> {
public:
    // Set in the scene.
    engine::Ref<engine::Transform> modelParent;
    engine::Ref<engine::Transform> followTarget;
    engine::Ref<engine::Transform> cannon;
    engine::Ref<engine::Transform> cannonShootPoint;
    engine::Ref<engine::GameObject> targetImage;
    float horizontalLimit = 1.4f;
    float verticalLimitUp = 2.0f;
    float verticalLimitDown = -1.4f;
    float shootTime = 0.2f;
    int bulletLimit = 60;

    // Run-time state.
    int amount = 0;
    int bulletPower = 0;
    int remainingAmount = 0;
    bool canRun = false;
    bool canShoot = true;
    bool isTargetUsed = false;

    // Fires `_amount` worth of shots while the screen is touched; amounts above bulletLimit are
    // fired in bulletLimit heavier shots and then single ones. Callers pass at least 1.
    void StartShoot(int _amount);
    void StopShooting();
    // The first call hides the aiming hint.
    void CheckTarget();
    void CannonRestartRotation();
    // Scales the aim's frame so the limits span a model of these half-extents standing at the
    // origin, just in front of it.
    void FitAim(const glm::vec3& half);

    // Shots fired and not yet landed; a landing bullet calls BulletLanded.
    int BulletsInFlight() const { return inFlight_; }
    void BulletLanded() { --inFlight_; }
    // One frame's step with the frame's touch and drag (cm), as Update runs it.
    void Step(bool touching, glm::vec2 dragCm);

    void Update() override;

private:
    void MoveTarget(glm::vec2 dragCm);
    void Aim();
    void Shoot();

    int inFlight_ = 0;
};
