// How a minion moves: speed-based walks, turning to the way of travel, auto-height.
#include "engine/core/game_object.h"
#include "engine/core/math3d.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "game/minions/minion_controller.h"

namespace {

constexpr float kRayHeight = 200.0f;
constexpr float kStepTime = 0.15f;
constexpr float kOnVoxel = 1.0f;
constexpr float kOnPlatform = 0.1f;
constexpr float kTurnThreshold = 0.001f;

glm::vec3 Flat(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }

// The height of the object the ray hit, not of the hit point.
bool HitHeight(const glm::vec3& origin, int layer, float& height) {
    engine::RaycastHit hit;
    if (!engine::Physics::RaycastDown(origin, engine::LayerMask::Of(layer), hit) || !hit.collider) return false;
    height = hit.collider->transform().Position().y;
    return true;
}

}  // namespace

engine::Tween MinionController::MoveFlat(const glm::vec3& target, float speed) {
    const glm::vec3 by = Flat(target - transform().Position());
    return engine::Tweens::BlendableMoveBy(&transform(), by, speed).SetSpeedBased().SetEase(engine::Ease::Linear);
}

engine::Tween MinionController::MoveTo(const glm::vec3& target, float speed) {
    return engine::Tweens::Move(&transform(), target, speed).SetSpeedBased().SetEase(engine::Ease::Linear);
}

void MinionController::StopTweens() {
    route.active = false;
    if (engine::TweenManager::Exists()) engine::TweenManager::Current().KillTarget(&transform());
}

void MinionController::Turn() {
    const glm::vec3 here = Flat(transform().Position());
    const glm::vec3 d = here - motion.lastPos;
    if (FacingShown() && glm::length(d) > kTurnThreshold) {
        if (engine::Transform* v = visual.Get()) v->SetRotation(engine::LookRotation(d));
    }
    motion.lastPos = here;
}

// Which way the rig faces is only for the look, and nothing reads it back; with no picture drawn
// at all (a headless run) it is left alone. Once pictures are drawn the next turn or climb sets it.
bool MinionController::FacingShown() { return engine::Camera::PicturesDrawn(); }

void MinionController::RotateToCenter(bool isDown) {
    if (!FacingShown()) return;
    engine::Transform* v = visual.Get();
    const glm::vec3 toCenter = -Flat(transform().Position());
    if (!v || glm::length(toCenter) <= kTurnThreshold) return;
    v->SetRotation(engine::LookRotation(toCenter));
    if (isDown) v->Rotate(engine::kUp, 180.0f, engine::Space::World);
}

void MinionController::AutoHeight() {
    const glm::vec3 here = transform().Position();
    if (scaffold.currentPlatformFloor == 0 && here.y < 0.0f && currentState == States::MoveToPile) {
        transform().SetPosition({here.x, 0.0f, here.z});
        return;
    }
    if (!motion.canAutoY) return;
    motion.canAutoY = false;
    const glm::vec3 origin = here + glm::vec3(0.0f, kRayHeight, 0.0f);
    float height = 0.0f;
    float offset = 0.0f;
    if (HitHeight(origin, engine::Layers::kVoxel, height)) {
        offset = height - here.y + kOnVoxel;
    } else if (HitHeight(origin, engine::Layers::kPlatform, height)) {
        offset = height - here.y + kOnPlatform;
    } else if (currentState == States::MoveToPile && HitHeight(origin, engine::Layers::kGround, height)) {
        offset = -here.y;
    } else {
        motion.canAutoY = true;
        return;
    }
    engine::Ref<MinionController> self = Self();
    motion.heightStep = engine::Tweens::BlendableMoveBy(&transform(), {0.0f, offset, 0.0f}, kStepTime);
    motion.heightStep.OnComplete([self] {
        if (MinionController* m = self.Get()) m->motion.canAutoY = true;
    });
}
