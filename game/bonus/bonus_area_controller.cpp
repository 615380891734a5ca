// Aiming and firing the bonus cannon, one shot per shootTime while a finger is down.
#include "game/bonus/bonus_area_controller.h"

#include <algorithm>

#include "engine/core/math3d.h"
#include "engine/tween/tweens.h"
#include "game/bonus/bonus_bullet.h"
#include "game/camera_input/input_manager.h"
#include "game/framework/pool/object_pooler.h"
#include "game/framework/wait/wait.h"

// Splits an amount of fill rounds into shots and fires them while the screen is touched.
// StartShoot sets the shot weights and opens the canRun gate; Update then feeds touch and drag to
// Step, which moves the aim, turns the cannon and fires if the pause between shots is over. The
// aim moves first so that the ball leaves along this frame's direction. canRun says there is
// something left to fire, while canShoot is the pause alone, and StartShoot does not reset it.
void BonusAreaController::StartShoot(int _amount) {
    amount = _amount;
    if (bulletLimit < _amount) {
        // With 150 rounds and a limit of 60, bulletPower is 2 and remainingAmount 30: 60 shots of
        // weight 2, then 30 of weight 1.
        bulletPower = _amount / bulletLimit;
        remainingAmount = _amount % bulletLimit;
    } else {
        bulletPower = 1;
        remainingAmount = 0;
    }
    canRun = true;
}

void BonusAreaController::StopShooting() { canRun = false; }

void BonusAreaController::CheckTarget() {
    if (isTargetUsed) return;
    isTargetUsed = true;
    if (engine::GameObject* hint = targetImage.Get()) hint->SetActive(false);
}

void BonusAreaController::CannonRestartRotation() {
    if (cannon) engine::Tweens::LocalRotate(cannon, glm::vec3(0.0f), 0.5f);
}

void BonusAreaController::FitAim(const glm::vec3& half) {
    engine::Transform* target = followTarget.Get();
    engine::Transform* frame = target ? target->Parent() : nullptr;
    if (!frame) return;
    const float sx = half.x / horizontalLimit;
    const float sy = 2.0f * half.y / (verticalLimitUp - verticalLimitDown);
    // The target keeps its fixed limits and its parent is stretched instead. With half.y 17 and
    // limits -1.4 to 2, sy is 34 / 3.4 = 10.
    frame->SetLocalScale({sx, sy, 1.0f});
    // The lower limit comes out at height 0.5: -1.4 * 10 + 14.5 in the same example.
    frame->SetLocalPosition({0.0f, -verticalLimitDown * sy + 0.5f, -half.z - 1.0f});
}

void BonusAreaController::Update() {
    const bool touching = InputManager::HasInstance() && InputManager::ScreenTouchingRegardless();
    Step(touching, touching ? InputManager::DragDeltaCm() : glm::vec2(0.0f));
}

void BonusAreaController::Step(bool touching, glm::vec2 dragCm) {
    if (!canRun || !touching) return;
    CheckTarget();
    MoveTarget(dragCm);
    Aim();
    if (canShoot) Shoot();
}

void BonusAreaController::MoveTarget(glm::vec2 dragCm) {
    engine::Transform* target = followTarget.Get();
    if (!target) return;
    glm::vec3 p = target->LocalPosition();
    p.x = std::clamp(p.x + dragCm.x, -horizontalLimit, horizontalLimit);
    p.y = std::clamp(p.y + dragCm.y, verticalLimitDown, verticalLimitUp);
    target->SetLocalPosition(p);
}

void BonusAreaController::Aim() {
    engine::Transform* gun = cannon.Get();
    const engine::Transform* target = followTarget.Get();
    if (gun && target) gun->LookAt(target->Position());
}

void BonusAreaController::Shoot() {
    canShoot = false;
    // Heavy shots last until amount has come down to remainingAmount; the rest go singly.
    const int weight = remainingAmount < amount ? bulletPower : 1;
    if (BonusBullet* bullet = ObjectPooler::GetPooledObject<BonusBullet>()) {
        const engine::Transform* from = cannonShootPoint ? cannonShootPoint.Get() : &transform();
        bullet->transform().SetPosition(from->Position());
        bullet->transform().SetRotation(from->Rotation());
        ++inFlight_;
        // With no target the ball aims at its own starting point and so lands on its first update.
        const glm::vec3 aim = followTarget ? followTarget->Position() : from->Position();
        // The ball may land or be taken back after this controller is gone, so the callback checks
        // the reference.
        const engine::Ref<BonusAreaController> self(this);
        bullet->Fire(weight, aim, [self] {
            if (BonusAreaController* area = self.Get()) area->BulletLanded();
        });
    }
    // The amount falls even when the pool gave no bullet, so the firing still comes to an end.
    amount -= weight;
    const engine::Ref<BonusAreaController> self(this);
    Pello::WaitSystem::Wait::JustWait(shootTime)->OnComplete([self] {
        if (BonusAreaController* area = self.Get()) area->canShoot = true;
    });
    if (amount <= 0) canRun = false;
}
