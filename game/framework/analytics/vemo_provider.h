// The Vemo provider: handlers that log their own line and forward the event to the analytics SDK.
#pragma once

#include <string>

#include "game/framework/analytics/handler_table.h"
#include "game/framework/analytics/pello_analytics.h"

namespace Pello::Analytics {

class VemoProvider {
public:
    // Adds the handlers under "<event>_Vemo", in a fixed order.
    static void AddHandlers(HandlerTable& table);

    static void MainMenuLoadedEvent_Vemo();
    static void GameplayStartedEvent_Vemo();
    // Started carries the level number; failed and completed do not; other values call nothing.
    static void LevelEvent_Vemo(PelloAnalytics::LevelEvents type, int levelNumber);
    static void TutorialStepStartedEvent_Vemo(const std::string& tutorialStep);
    static void TutorialStepFailedEvent_Vemo();
    static void TutorialStepCompletedEvent_Vemo();
    // A negative amount is spending (a sink); anything else is earning (a source).
    static void ResourceEvent_Vemo(float amount, const std::string& currencyName,
                                   const std::string& currencyId, const std::string& currencyType);
};

}  // namespace Pello::Analytics
