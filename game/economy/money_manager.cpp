// The money rule of a placed voxel and its rising label.
#include "game/economy/money_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "game/economy/currency_manager.h"
#include "game/feedback/money_text.h"
#include "game/framework/pool/object_pooler.h"
#include "game/ui/ui_effect_labels.h"
#include "game/ui/world_to_canvas.h"

void MoneyManager::Awake() {
    SceneSingleton<MoneyManager>::Awake();
    if (!gameObject().GetComponent<UiEffectLabels>()) gameObject().AddComponent<UiEffectLabels>();
}

void MoneyManager::GiveMoney(engine::Transform* moneyPoint, double moneyAmount) {
    CurrencyManager::CurrencyAdd(moneyAmount, CurrencyType::Money);
    if (!moneyPoint) {
        engine::Log::Error("Money was given without a point to show it at");
        return;
    }
    const engine::Canvas* canvas = gameObject().GetComponent<engine::Canvas>();
    if (!canvas) return;
    const auto at = WorldToCanvas::Project(moneyPoint->Position(), *canvas);
    if (!at) return;
    MoneyText* label = ObjectPooler::GetPooledObject<MoneyText>();
    if (!label) return;
    label->transform().SetParent(&transform(), false);
    label->PlayAnim(at->position, moneyAmount);
}
