// The one place the game reports gameplay events: logs each and hands it to the provider handlers.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/framework/analytics/handler_table.h"

namespace Pello::Analytics {

// A scene component with one registered instance, under the managers' slot rules and texts (their
// base lives in the game flow, above the framework). Events go through that instance; with none
// they log the missing instance and are dropped, so reporting never stops the game.
class PelloAnalytics : public engine::Behaviour {
public:
    enum class LevelEvents { LevelStarted = 0, LevelFailed = 1, LevelCompleted = 2 };

    // The first made takes the slot at once: a scene being built wakes its objects late.
    PelloAnalytics();

    // The registered instance, or null (after one error line while the slot stays empty).
    static PelloAnalytics* Instance();

    static void LevelStartEvent(int levelNumber);
    static void LevelFailEvent(int levelNumber);
    static void LevelCompleteEvent(int levelNumber);
    void LevelEvent(LevelEvents type, int levelNumber);
    static void SendEvent(const std::string& eventName, int levelNumber);
    static void MainMenuLoadedEvent();
    static void GameplayStartedEvent();
    static void TutorialStepStartedEvent(const std::string& tutorialStep);
    static void TutorialStepFailedEvent();
    static void TutorialStepCompletedEvent();
    static void SendUpgradeEvent(const std::string& upgradeName, int upgradeLevel);
    static void SendUnlockEvent(const std::string& unlockName, int index);
    static void ResourceEvent(float amount, const std::string& currencyName,
                              const std::string& currencyId, const std::string& currencyType);
    void InitializeSDK();

    // "LevelStarted"; a value outside the enumeration prints as its number.
    static std::string ToString(LevelEvents type);
    // Shortest decimal text that reads back as the same float ("-50", "2.5").
    static std::string ToString(float number);

    void Awake() override;
    // Takes the provider handlers into allMethods, then starts the SDK.
    void Start() override;
    void OnApplicationQuit() override;

    // Every provider handler, named "<event>_<provider>", in a stable order.
    HandlerTable allMethods;

private:
    template <class... Args>
    void Report(const std::string& logLine, const char* indicator, const Args&... args) {
        engine::Log::Info(logLine);
        allMethods.Run(indicator, args...);
    }

    static inline engine::Ref<PelloAnalytics> instance_;
    static inline bool missingLogged_ = false;
};

}  // namespace Pello::Analytics
