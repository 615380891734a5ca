// A pooled money label for each payment, placed where the payment shows on screen and thinned
// where payments crowd.
#include "game/ui/ui_money_labels.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "game/economy/money_manager.h"
#include "game/economy/pello_string_extensions.h"
#include "game/feedback/money_text.h"
#include "game/framework/pool/object_pooler.h"
#include "game/ui/ui_effect_labels.h"
#include "game/ui/world_to_canvas.h"

void UiMoneyLabels::Awake() {
    if (!gameObject().GetComponent<UiEffectLabels>()) gameObject().AddComponent<UiEffectLabels>();
    MoneyManager::OnMoneyGiven.Subscribe(this, [this](glm::vec3 point, double amount) { Show(point, amount); });
}

void UiMoneyLabels::Show(const glm::vec3& worldPoint, double amount) {
    if (!canvas_) canvas_ = gameObject().GetComponent<engine::Canvas>();
    const engine::Canvas* canvas = canvas_.Get();
    if (!canvas) return;
    // Off screen points would pile up along the edge, under the counter.
    const auto at = WorldToCanvas::Project(worldPoint, *canvas, false);
    if (!at || !at->onScreen) return;
    // Scaled time: the labels rise on it, so a sped-up crew thins the same way.
    const double now = engine::Time::Elapsed();
    if (Crowded(at->position, now)) return;
    MoneyText* label = ObjectPooler::GetPooledObject<MoneyText>();
    if (!label) return;
    recent_.push_back({at->position, now});
    label->transform().SetParent(&transform(), false);
    label->PlayAnim(at->position, PelloStringExtensions::AbbrivateNum(amount));
}

bool UiMoneyLabels::Crowded(const glm::vec2& at, double now) {
    std::erase_if(recent_, [now](const Recent& r) { return now - r.time >= kRecent || now < r.time; });
    return std::any_of(recent_.begin(), recent_.end(),
                       [&at](const Recent& r) { return glm::distance(r.at, at) < kNear; });
}
