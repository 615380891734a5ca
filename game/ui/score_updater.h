// A label with the level's score, counted up in steps with a punch, or with the best score.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

class ScoreUpdater : public engine::Behaviour {
public:
    engine::Ref<engine::Text> scoreText;
    bool isCurrentScore = true;
    bool addScoreTitle = false;
    bool animate = false;
    float animationTime = 0.4f;
    int step = 5;
    bool useScaleAnimation = false;
    float targetScale = 1.1f;
    int currentScore = 0;
    // Written before the number, e.g. a coin's sprite markup.
    std::string prefix;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateScore();
    // From zero up to the score, as the level's end shows its gains.
    void CountUp();

private:
    engine::Routine CountRoutine();
    void Print(double value);
    void Punch();
    void StopPunch();

    engine::RoutineHandle currentAnimRoutine;
    engine::Tween scaleTween;
};
