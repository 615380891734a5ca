// Opening and closing the pause; the fades run on game time, as the panel shows over play.
#include "game/ui/ui_pause_panel.h"

#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "game/flow/settings_manager.h"
#include "game/flow/time_manager.h"
#include "game/framework/wait/pello_wait.h"

using Pello::WaitSystem::PelloWait;
using Pello::WaitSystem::Wait;

// Shows and hides the pause panel and stops game time with it. OpenPanel starts the fade and a
// wait that pauses the game when it ends; ClosePanel cancels that wait, sets the time scale and
// fades out. What passes between them is whether the panel is open and whether the game already
// stood still before. If OpenPanel ran first, Start leaves the panel showing.
void UiPausePanel::Start() {
    if (opened_ || !pausePanelCg) return;
    pausePanelCg->alpha = 0.0f;
    pausePanelCg->blocksRaycasts = false;
}

void UiPausePanel::OpenPanel() {
    opened_ = true;
    // A second call while open must not read the scale again: it may be 0 from this panel's own
    // pause, and closing would then keep the game frozen.
    if (!isOpen_) frozenBefore_ = engine::Time::TimeScale() == TimeManager::kPausedScale;
    isOpen_ = true;
    const bool settings = OnSettingsEntry.Count() > 0;
    if (settingsEntry) settingsEntry->SetActive(settings);
    if (card) card->sizeDelta.y = settings ? cardHeight : cardHeightWithoutSettings;
    if (developerEntries) developerEntries->SetActive(SettingsManager::HasInstance() && SettingsManager::DevMode());
    if (pausePanelCg) pausePanelCg->blocksRaycasts = true;
    Fade(1.0f, kOpenTime);
    if (pendingPause_) PelloWait::Kill(pendingPause_);
    const engine::Ref<UiPausePanel> self = this;
    pendingPause_ = Wait::JustWait(kPauseDelay)->OnComplete([self] {
        if (!self) return;
        self->pendingPause_.reset();
        if (TimeManager::HasInstance()) TimeManager::Instance()->PauseGame();
    });
}

void UiPausePanel::ClosePanel() {
    // Left running, the wait would pause the game after the panel had closed.
    if (pendingPause_) {
        PelloWait::Kill(pendingPause_);
        pendingPause_.reset();
    }
    if (TimeManager::HasInstance()) {
        if (frozenBefore_) {
            TimeManager::Instance()->ChangeTimeScale(TimeManager::kPausedScale);
        } else {
            TimeManager::Instance()->ResumeGame();
        }
    }
    isOpen_ = false;
    if (pausePanelCg) pausePanelCg->blocksRaycasts = false;
    Fade(0.0f, kCloseTime);
}

void UiPausePanel::Fade(float to, float duration) {
    fade_.Kill();
    if (!pausePanelCg) return;
    const engine::Ref<engine::CanvasGroup> group = pausePanelCg;
    fade_ = engine::Tweens::Float(
        group, [group] { return group ? group->alpha : 0.0f; },
        [group](float a) {
            if (group) group->alpha = a;
        },
        to, duration);
}
