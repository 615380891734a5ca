// The coin's idle tweens loop for ever and are killed when it is collected or handed back.
#include "game/ui/currency_flow_object.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "game/economy/currency_manager.h"
#include "game/ui/ui_currency.h"

// Runs a pooled coin from its idle motion through its flight to its landing. Init starts the
// endless turn and bob, and CollectCoin only announces the gain. Collect stops the idle tweens and
// flies the coin to a given point, where Land reports the value and hands the coin back. CleanUp
// undoes what these steps changed, so the next Init starts from a neutral pose.
void CurrencyFlowObject::Init() {
    PoolableObject::Init();
    const engine::Ref<engine::Transform> self = &transform();
    switch (rotationType) {
        case RotationType::None: transform().SetEulerAngles(startRotation); break;
        case RotationType::Partial:
            // Starting at -30 centres the 60 degree swing on zero yaw, since -30 + 60 = 30.
            transform().SetEulerAngles({0.0f, -30.0f, 0.0f});
            rotateTween_ = engine::Tweens::PunchRotation(self, {0.0f, 60.0f, 0.0f}, 2.0f, 0, 0.0f)
                               .SetEase(engine::Ease::InOutSine)
                               .SetLoops(-1);
            break;
        case RotationType::Always:
            // Speed based, so rotationSpeed is a rate and not a time: at 12, a turn of 360 takes
            // 30 s. Linear easing keeps the loops from slowing at the joins.
            rotateTween_ = engine::Tweens::Rotate(self, {0.0f, 360.0f, 0.0f}, rotationSpeed,
                                                  engine::RotateMode::Beyond360)
                               .SetSpeedBased()
                               .SetEase(engine::Ease::Linear)
                               .SetLoops(-1);
            break;
    }
    if (canLevitate && visual) {
        levitateTween_ = engine::Tweens::PunchPosition(visual, {0.0f, levitateAmount, 0.0f}, levitateDuration, 0, 1.0f)
                             .SetEase(engine::Ease::OutCubic)
                             .SetLoops(-1);
    }
}

void CurrencyFlowObject::CollectCoin() { CurrencyManager::CurrencyAddObject(amount, &transform(), currencyType); }

void CurrencyFlowObject::Collect(const glm::vec3& targetPos, double value) {
    rotateTween_.Kill();
    levitateTween_.Kill();
    // Killing the bob can leave the visual off centre; the flight moves the root, so the visual
    // must sit on it to meet the target.
    if (visual) visual->SetLocalPosition(glm::vec3(0.0f));
    const engine::Ref<engine::Transform> self = &transform();
    engine::Tweens::Scale(self, kCollectScale, kShrinkTime);
    const engine::Ref<CurrencyFlowObject> coin = this;
    // At speed 30 a target 15 units away is reached in 0.5 s, well after the 0.18 s shrink has
    // ended.
    flight_ = engine::Tweens::Move(self, targetPos, static_cast<float>(speed))
                  .SetSpeedBased()
                  .SetEase(engine::Ease::Linear)
                  .OnComplete([coin, value] {
                      if (coin) coin->Land(value);
                  });
}

void CurrencyFlowObject::Land(double value) {
    if (UiCurrency* counter = shownBy.Get()) {
        counter->OnFlowCoinShown(value);
    } else {
        CurrencyManager::CurrencyAdd(value, currencyType);
    }
    Deactivate();
}

void CurrencyFlowObject::CleanUp() {
    PoolableObject::CleanUp();
    rotateTween_.Kill();
    levitateTween_.Kill();
    flight_.Kill();
    // The shrink too: a coin handed back early must come out whole next time.
    if (engine::TweenManager::Exists()) engine::TweenManager::Current().KillTarget(&transform());
    // Otherwise the next use of this coin would report to the old counter instead of storing its
    // value.
    shownBy = nullptr;
    transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform().SetLocalScale(glm::vec3(1.0f));
    if (visual) visual->SetLocalPosition(glm::vec3(0.0f));
}
