// The ball's straight flight on game time, and what its landing does.
#include "game/bonus/bonus_bullet.h"

#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "game/bonus/bonus_manager.h"

void BonusBullet::Fire(int weight, const glm::vec3& aim, std::function<void()> landed) {
    weight_ = weight;
    aim_ = aim;
    landed_ = std::move(landed);
    flying_ = true;
}

void BonusBullet::Update() {
    if (!flying_) return;
    const glm::vec3 at = transform().Position();
    const glm::vec3 left = aim_ - at;
    const float step = speed * engine::Time::DeltaTime();
    if (glm::dot(left, left) <= step * step) {
        transform().SetPosition(aim_);
        Land();
        return;
    }
    transform().SetPosition(at + glm::normalize(left) * step);
}

void BonusBullet::Land() {
    flying_ = false;
    if (BonusManager::HasInstance()) BonusManager::Instance()->StartFillRoutine(weight_, aim_);
    std::function<void()> landed = std::move(landed_);
    landed_ = nullptr;
    if (landed) landed();
    Deactivate();
}

// A ball taken back mid-flight (the scene is swapped) still counts as landed for its cannon.
void BonusBullet::CleanUp() {
    if (flying_ && landed_) landed_();
    flying_ = false;
    landed_ = nullptr;
}
