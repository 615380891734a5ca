// The count-up: step − 1 even increments a step's time apart, then the exact score.
#include "game/ui/score_updater.h"

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "game/ui/score_manager.h"

// The label either prints the best score once when enabled, or follows the level's score through
// OnScoreChange. Each change prints directly or restarts a counting routine, which moves
// currentScore towards the score and prints on the way.
void ScoreUpdater::OnEnable() {
    if (!isCurrentScore) {
        Print(ScoreManager::BestScore());
        return;
    }
    // The present score is taken without counting, so gains made while the label was hidden do not
    // animate.
    currentScore = ScoreManager::Score();
    Print(currentScore);
    ScoreManager::OnScoreChange.Subscribe(this, [this] { UpdateScore(); });
}

void ScoreUpdater::OnDisable() {
    if (isCurrentScore) {
        ScoreManager::OnScoreChange.Unsubscribe(this);
        currentScore = 0;
    }
    if (currentAnimRoutine.IsRunning()) StopRoutine(currentAnimRoutine);
    StopPunch();
}

void ScoreUpdater::UpdateScore() {
    if (!animate) {
        currentScore = ScoreManager::Score();
        Print(currentScore);
        return;
    }
    // Two counts would both add to currentScore, so the old one stops first. The new one goes on
    // from the number already reached.
    if (currentAnimRoutine.IsRunning()) StopRoutine(currentAnimRoutine);
    currentAnimRoutine = StartRoutine(CountRoutine());
}

void ScoreUpdater::CountUp() {
    currentScore = 0;
    Print(0);
    UpdateScore();
}

engine::Routine ScoreUpdater::CountRoutine() {
    const int score = ScoreManager::Score();
    // Integer division drops the remainder: from 0 to 23 in 5 steps the increment is 4, so the
    // label shows 4, 8, 12, 16 and then 23. With a step of 1 or less the loop is skipped and the
    // score appears directly.
    const int increment = step > 0 ? (score - currentScore) / step : 0;
    const float wait = step > 0 ? animationTime / static_cast<float>(step) : 0.0f;
    for (int i = 0; i < step - 1; ++i) {
        currentScore += increment;
        if (useScaleAnimation) Punch();
        Print(currentScore);
        co_await engine::WaitSeconds(wait);
    }
    currentScore = score;
    Print(currentScore);
}

void ScoreUpdater::Print(double value) {
    if (!scoreText) return;
    char number[32];
    std::snprintf(number, sizeof number, "%.0f", value);
    scoreText->text = prefix + (addScoreTitle ? "Score:" : "") + number;
}

void ScoreUpdater::Punch() {
    // A punch cut off midway leaves the scale off its rest, so StopPunch puts it back to 1 before
    // the next one starts.
    StopPunch();
    scaleTween = engine::Tweens::PunchScale(&transform(), glm::vec3(targetScale - 1.0f),
                                            step > 0 ? animationTime / static_cast<float>(step) : 0.1f, 0, 0.0f);
}

void ScoreUpdater::StopPunch() {
    scaleTween.Kill();
    transform().SetLocalScale(glm::vec3(1.0f));
}
