// The game's writes of the time scale: tap speed-up, pause and resume, tweened changes.
#pragma once

#include <memory>

#include "engine/time/routine.h"
#include "engine/tween/ease.h"
#include "game/flow/scene_singleton.h"
#include "game/flow/touch_input.h"
#include "game/framework/wait/wait.h"

namespace engine {
class Tween;
}

class TimeManager : public SceneSingleton<TimeManager> {
public:
    static constexpr float kSpeedUpScale = 4.0f;
    static constexpr float kTapWindow = 0.2f;   // wait-system seconds
    static constexpr float kResumeDelay = 2.0f;  // real seconds
    static constexpr float kNormalScale = 1.0f;
    static constexpr float kPausedScale = 0.0f;

    // Where taps are read from; set by the scene.
    TouchInput touchInput;
    bool canSpeedUp = true;
    // A touch began less than the tap window ago and has not ended yet.
    bool isTapped = false;
    std::shared_ptr<Pello::WaitSystem::Wait> tapWait;
    engine::RoutineHandle tapRoutine;

    void PauseTapSpeed() { canSpeedUp = false; }
    void ResumeTapSpeed() { canSpeedUp = true; }
    void PauseGame();
    void ResumeGame();
    void ChangeTimeScale(float scale);
    void ChangeTimeScale(float scale, float duration);
    void ChangeTimeScale(float scale, float duration, engine::Ease ease);
    // Scale 4 now, back to 1 two real seconds after the last call.
    void IncreaseTimeScale();
    // Opens the tap window: a touch that ends within it is a tap.
    void CheckIsTapped();

    void Update() override;

private:
    engine::Routine ResumeAfterSpeedUp();
    void StopResumeRoutine();
    engine::Tween TweenTimeScale(float scale, float duration);
};
