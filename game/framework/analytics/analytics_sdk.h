// Our stand-in for the publisher's analytics service: one JSON line per call in analytics.jsonl.
#pragma once

#include <string>

namespace Pello::Analytics {

// Each call appends {"event", its arguments, "frame", "game_time", "utc"} to analytics.jsonl in
// the data folder. It writes nothing to the log, except an error when the file cannot be written.
class AnalyticsSdk {
public:
    enum class ResourceFlow { Source = 1, Sink = 2 };

    static void MainMenuLoaded();
    static void GameplayStarted();
    static void LevelStarted(int levelNumber);
    static void LevelFailed();
    static void LevelCompleted();
    static void TutorialStepStarted(const std::string& tutorialStep);
    static void TutorialStepFailed();
    static void TutorialStepCompleted();
    static void ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                              const std::string& itemType, const std::string& itemId);

    static constexpr const char* kFileName = "analytics.jsonl";
};

}  // namespace Pello::Analytics
