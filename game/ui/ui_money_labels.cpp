// A pooled money label for each payment, placed where the payment shows on screen.
#include "game/ui/ui_money_labels.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "game/economy/money_manager.h"
#include "game/feedback/money_text.h"
#include "game/framework/pool/object_pooler.h"
#include "game/ui/ui_effect_labels.h"
#include "game/ui/world_to_canvas.h"

void UiMoneyLabels::Awake() {
    if (!gameObject().GetComponent<UiEffectLabels>()) gameObject().AddComponent<UiEffectLabels>();
    MoneyManager::OnMoneyGiven.Subscribe(this, [this](glm::vec3 point, double amount) { Show(point, amount); });
}

void UiMoneyLabels::Show(const glm::vec3& worldPoint, double amount) {
    const engine::Canvas* canvas = gameObject().GetComponent<engine::Canvas>();
    if (!canvas) return;
    const auto at = WorldToCanvas::Project(worldPoint, *canvas);
    if (!at) return;
    MoneyText* label = ObjectPooler::GetPooledObject<MoneyText>();
    if (!label) return;
    label->transform().SetParent(&transform(), false);
    label->PlayAnim(at->position, amount);
}
