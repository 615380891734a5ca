// The wobbling badge on an upgrade button that can be bought now.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_sequence.h"
#include "engine/core/behaviour.h"

class UiPelloUpgradeReminderIndicator : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> reminderIndicator;
    engine::TweenSequence remindSequence;
    bool playReminder = false;

    // Loops until the object is switched off; a second call while it plays changes nothing.
    void PlayReminderAnimation();
    void OnDisable() override;
};
