// The "x4" badge beside the level label: shown, pulsing, while a tap has time running fast.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"

class UiSpeedBadge : public engine::Behaviour {
public:
    // Faster than this counts as sped up (the tutorial's freezes and normal play do not).
    static constexpr float kShownAboveScale = 1.5f;
    static constexpr float kFadeSeconds = 0.15f;
    static constexpr float kPulsesPerSecond = 2.5f;
    static constexpr float kPulse = 0.09f;

    // The badge under the panel, hidden; its component follows the time scale.
    static UiSpeedBadge* Build(engine::GameObject& panel);

    engine::Ref<engine::CanvasGroup> group;

    bool Shown() const { return group && group->alpha > 0.0f; }
    // Fades on real time: while time runs fast the badge must not race.
    void Update() override;
};
