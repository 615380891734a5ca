// The standard flight, on game time: to the target in half a second (in and out), the wobble
// out and back along the way, then a 0.2 s shrink; the object then waits for its next flight.
#include "game/ui/currency_flow.h"

#include <numbers>

#include <glm/gtc/constants.hpp>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "game/ui/ui_currency.h"

void CurrencyFlow::FlowSprite(glm::vec2 canvasPos, double amount, UiCurrency& counter) {
    uiCoinPanel = &counter;
    value = amount;
    inFlight_ = true;
    gameObject().SetActive(true);
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) rect->anchoredPosition = canvasPos;
    StartRoutine(Standard());
}

engine::Routine CurrencyFlow::Standard() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    const glm::vec2 from = rect ? rect->anchoredPosition : glm::vec2(0.0f);
    const glm::vec2 to = uiCoinPanel ? uiCoinPanel->FlowTarget() : from;
    const float angle = engine::Random::Range(0.0f, glm::two_pi<float>());
    const glm::vec2 wobble = glm::vec2(std::cos(angle), std::sin(angle)) * engine::Random::Range(0.0f, distortionMax);
    transform().SetLocalScale(glm::vec3(1.0f));
    const engine::Ref<engine::RectTransform> self = rect;
    const engine::Ref<engine::RectTransform> wobbler = distortionRoot;
    co_await engine::Tweens::Float(self, 0.0f, 1.0f, duration,
                                   [self, wobbler, from, to, wobble](float t) {
                                       if (self) self->anchoredPosition = from + (to - from) * t;
                                       if (wobbler) wobbler->anchoredPosition = wobble * std::sin(std::numbers::pi_v<float> * t);
                                   })
        .SetEase(engine::Ease::InOutSine);
    co_await engine::Tweens::Scale(&transform(), 0.0f, 0.2f).SetEase(engine::Ease::InOutSine);
    inFlight_ = false;
    if (uiCoinPanel && storesOnArrival) {
        uiCoinPanel->OnFlowCoinReach(value);
    } else if (uiCoinPanel) {
        uiCoinPanel->OnFlowCoinShown(value);
    }
    gameObject().SetActive(false);
}
