// The level's score: the money earned in it, in whole coins, and the best score ever kept.
#pragma once

#include "engine/core/event.h"
#include "game/flow/scene_singleton.h"

class ScoreManager : public SceneSingleton<ScoreManager> {
public:
    static constexpr const char* BestScoreKey = "BestScoreKey";

    static inline engine::Event<> OnScoreChange;

    int score = 0;

    // 0 without a score manager.
    static int Score();
    // Stores it on the manager and raises OnScoreChange.
    static void SetScore(int value);
    // Saved as a double, 0 when none; a negative or not-a-number save reads as 0 (logged).
    static double BestScore();
    static void SetBestScore(double value);

    // Score 0; counts the level's payments and keeps the best score when the level ends.
    void Awake() override;
    void OnDestroy() override;
    // The best score becomes the score when the score is higher.
    void SaveGains();

private:
    double gains_ = 0.0;
};
