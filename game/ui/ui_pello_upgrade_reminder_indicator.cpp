// A 1.3 s cycle: a quick tilt right, a swing left, then back upright and a rest. On game time, so
// a frozen game freezes it too.
#include "game/ui/ui_pello_upgrade_reminder_indicator.h"

#include "engine/tween/tweens.h"

void UiPelloUpgradeReminderIndicator::PlayReminderAnimation() {
    if (playReminder || !reminderIndicator) return;
    playReminder = true;
    using engine::Tweens::LocalRotate;
    remindSequence = engine::Tweens::Sequence();
    remindSequence.Append(LocalRotate(reminderIndicator, {0.0f, 0.0f, 30.0f}, 0.1f))
        .Append(LocalRotate(reminderIndicator, {0.0f, 0.0f, -30.0f}, 0.2f))
        .Append(engine::Tweens::Scale(reminderIndicator, 1.0f, 1.0f))
        .Join(LocalRotate(reminderIndicator, {0.0f, 0.0f, 0.0f}, 0.1f));
    remindSequence.SetLoops(-1);
}

void UiPelloUpgradeReminderIndicator::OnDisable() {
    playReminder = false;
    remindSequence.Kill();
}
