// The standard flight, on game time: to the target in half a second (in and out), the wobble
// out and back along the way, then a 0.2 s shrink. The delayed one, on real time: pop out,
// scatter, hang, fly in, shrink. The object then waits for its next flight.
#include "game/ui/currency_flow.h"

#include <numbers>

#include <glm/gtc/constants.hpp>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "game/ui/ui_currency.h"

// Carries one coin sprite across the canvas and reports its amount to a counter. FlowSprite stores
// the counter and the amount, switches the object on, places it and starts one of two routines,
// which take their start point from that placed position. Both routines end in Arrive, which
// reports the stored amount and switches the object off. Counter and amount are members, so an
// object carries one flight at a time, and InFlight tells when it is free again.
void CurrencyFlow::FlowSprite(glm::vec2 canvasPos, double amount, UiCurrency& counter, AnimationType animationType) {
    uiCoinPanel = &counter;
    value = amount;
    inFlight_ = true;
    gameObject().SetActive(true);
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) rect->anchoredPosition = canvasPos;
    StartRoutine(animationType == AnimationType::Delayed ? Delayed() : Standard());
}

engine::Routine CurrencyFlow::Standard() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    const glm::vec2 from = rect ? rect->anchoredPosition : glm::vec2(0.0f);
    // Read once, so the coin flies to where the target stood at the start; without a counter it
    // stays where it is.
    const glm::vec2 to = uiCoinPanel ? uiCoinPanel->FlowTarget() : from;
    const float angle = engine::Random::Range(0.0f, glm::two_pi<float>());
    const glm::vec2 wobble = glm::vec2(std::cos(angle), std::sin(angle)) * engine::Random::Range(0.0f, distortionMax);
    // The previous flight ended at scale zero, so full size is restored first.
    transform().SetLocalScale(glm::vec3(1.0f));
    const engine::Ref<engine::RectTransform> self = rect;
    const engine::Ref<engine::RectTransform> wobbler = distortionRoot;
    co_await engine::Tweens::Float(self, 0.0f, 1.0f, duration,
                                   [self, wobbler, from, to, wobble](float t) {
                                       if (self) self->anchoredPosition = from + (to - from) * t;
                                       // The sine is 0 at both ends and 1 halfway: a wobble of (0,
                                       // 60) lifts the sprite 60 units at t = 0.5 and leaves it on
                                       // the line at t = 1.
                                       if (wobbler) wobbler->anchoredPosition = wobble * std::sin(std::numbers::pi_v<float> * t);
                                   })
        .SetEase(engine::Ease::InOutSine);
    co_await engine::Tweens::Scale(&transform(), 0.0f, 0.2f).SetEase(engine::Ease::InOutSine);
    Arrive();
}

engine::Routine CurrencyFlow::Delayed() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    const engine::Ref<engine::RectTransform> self = rect;
    const glm::vec2 from = rect ? rect->anchoredPosition : glm::vec2(0.0f);
    const glm::vec2 to = uiCoinPanel ? uiCoinPanel->FlowTarget() : from;
    const float width = rect ? rect->sizeDelta.x : 1.0f;
    // A coin 50 units wide scatters up to 2.2 * 50 = 110 units from its start.
    const glm::vec2 scattered = from + engine::Random::InsideUnitCircle() * circleScale * width;
    if (distortionRoot) distortionRoot->anchoredPosition = glm::vec2(0.0f);
    transform().SetLocalScale(glm::vec3(0.0f));
    co_await engine::WaitRealSeconds(engine::Random::Range(0.02f, 0.18f));
    // Not awaited, so the pop overlaps the scatter: 0.12 s against 0.5 / 3, about 0.17 s, at the
    // default duration.
    engine::Tweens::Scale(&transform(), 1.0f, 0.12f).SetUnscaled();
    co_await engine::Tweens::Float(self, 0.0f, 1.0f, duration / 3.0f,
                                   [self, from, scattered](float t) {
                                       if (self) self->anchoredPosition = from + (scattered - from) * t;
                                   })
        .SetEase(engine::Ease::InOutSine)
        .SetUnscaled();
    co_await engine::WaitRealSeconds(duration);
    co_await engine::Tweens::Float(self, 0.0f, 1.0f, duration / 3.0f,
                                   [self, scattered, to](float t) {
                                       if (self) self->anchoredPosition = scattered + (to - scattered) * t;
                                   })
        .SetEase(engine::Ease::InOutSine)
        .SetUnscaled();
    co_await engine::Tweens::Scale(&transform(), 0.0f, 0.2f).SetEase(engine::Ease::InOutSine).SetUnscaled();
    Arrive();
}

void CurrencyFlow::Arrive() {
    // Cleared before the counter is told, so a counter that asks during the call finds the flight
    // over.
    inFlight_ = false;
    if (uiCoinPanel && storesOnArrival) {
        uiCoinPanel->OnFlowCoinReach(value);
    } else if (uiCoinPanel) {
        uiCoinPanel->OnFlowCoinShown(value);
    }
    gameObject().SetActive(false);
}
