// Tap speed-up from the per-frame touch readings, and the game's pause and resume of time.
#include "game/flow/time_manager.h"

#include "engine/core/ref.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "game/flow/save_data.h"
#include "game/flow/tutorial_hooks.h"
#include "game/framework/wait/pello_wait.h"

using Pello::WaitSystem::PelloWait;
using Pello::WaitSystem::Wait;

void TimeManager::Update() {
    if (touchInput.ScreenTouchDown() && canSpeedUp && SaveData::TimeScaleChangeable()) {
        if (SaveData::TutorialCompleted()) {
            CheckIsTapped();
        } else if (TutorialHooks::IsTapTapOpened()) {
            // The lesson's own touch counts at once, without waiting for the lift.
            TutorialHooks::OnTapTapClicked();
            IncreaseTimeScale();
        }
    }
    if (isTapped && touchInput.ScreenTouchUpRegardless()) {
        isTapped = false;
        IncreaseTimeScale();
    }
}

void TimeManager::CheckIsTapped() {
    isTapped = true;
    if (tapWait) PelloWait::Kill(tapWait);
    engine::Ref<TimeManager> self(this);
    tapWait = Wait::JustWait(kTapWindow)->OnComplete([self] {
        if (TimeManager* manager = self.Get()) manager->isTapped = false;
    });
}

void TimeManager::IncreaseTimeScale() {
    ChangeTimeScale(kSpeedUpScale);
    StopResumeRoutine();
    tapRoutine = StartRoutine(ResumeAfterSpeedUp());
}

engine::Routine TimeManager::ResumeAfterSpeedUp() {
    co_await engine::WaitRealSeconds(kResumeDelay);
    // The tutorial may have frozen time meanwhile; its scale stands then.
    if (SaveData::TimeScaleChangeable()) ResumeGame();
}

void TimeManager::StopResumeRoutine() {
    if (tapRoutine.IsRunning()) StopRoutine(tapRoutine);
    tapRoutine = engine::RoutineHandle();
}

void TimeManager::PauseGame() {
    // A speed-up in progress must not end the pause two seconds later.
    StopResumeRoutine();
    ChangeTimeScale(kPausedScale);
}

void TimeManager::ResumeGame() { ChangeTimeScale(kNormalScale); }

void TimeManager::ChangeTimeScale(float scale) { engine::Time::SetTimeScale(scale); }

void TimeManager::ChangeTimeScale(float scale, float duration) { TweenTimeScale(scale, duration); }

void TimeManager::ChangeTimeScale(float scale, float duration, engine::Ease ease) {
    TweenTimeScale(scale, duration).SetEase(ease);
}

engine::Tween TimeManager::TweenTimeScale(float scale, float duration) {
    engine::Ref<TimeManager> self(this);
    return engine::Tweens::Float(
        self, [] { return engine::Time::TimeScale(); },
        [self](float value) {
            if (TimeManager* manager = self.Get()) manager->ChangeTimeScale(value);
        },
        scale, duration);
}
