// A coin sprite that flies from where a gain was earned into its counter, wobbling sideways on
// the way, and shrinks away on arrival.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "engine/ui/rect_transform.h"

class UiCurrency;

class CurrencyFlow : public engine::Behaviour {
public:
    // Standard: straight to the counter on game time. Delayed: a burst on real time, each coin
    // popping out a moment later, scattering, hanging, then flying in.
    enum class AnimationType { Standard = 0, Delayed = 1 };

    engine::Ref<engine::RectTransform> distortionRoot;
    // Wobble radius in canvas units.
    float distortionMax = 100.0f;
    float duration = 0.5f;
    // Scatter radius of the delayed flight, in widths of the coin.
    float circleScale = 2.2f;
    double value = 0.0;
    // Announced from the scene and stored on landing; otherwise only counted on landing.
    bool storesOnArrival = false;
    engine::Ref<UiCurrency> uiCoinPanel;

    bool InFlight() const { return inFlight_; }
    // From a canvas position (canvas units from the lower left) to the counter's target; the
    // counter is told of `value` once the coin has shrunk away.
    void FlowSprite(glm::vec2 canvasPos, double value, UiCurrency& counter,
                    AnimationType animationType = AnimationType::Standard);

private:
    engine::Routine Standard();
    engine::Routine Delayed();
    void Arrive();

    bool inFlight_ = false;
};
