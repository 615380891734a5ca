// The Vemo provider: handlers that log their own line and forward the event to the analytics SDK.
#include "game/framework/analytics/vemo_provider.h"

#include "engine/core/log.h"
#include "game/framework/analytics/analytics_sdk.h"

namespace Pello::Analytics {

// Each name must contain the indicator that PelloAnalytics passes to Report, up to and including
// the underscore, or the handler never runs. The template arguments must equal the types passed
// there, without const or reference. A mismatch between the two files is not a compile error; it
// shows up as a logged error when the event fires.
void VemoProvider::AddHandlers(HandlerTable& table) {
    using LevelEvents = PelloAnalytics::LevelEvents;
    // The empty argument list stores a function<void()>, which is the type Run looks for when an
    // event carries nothing.
    table.Add<>("MainMenuLoadedEvent_Vemo", MainMenuLoadedEvent_Vemo);
    table.Add<>("GameplayStartedEvent_Vemo", GameplayStartedEvent_Vemo);
    // The enumeration type has to be named here; registering the handler for int, int would make
    // the lookup fail.
    table.Add<LevelEvents, int>("LevelEvent_Vemo", LevelEvent_Vemo);
    table.Add<std::string>("TutorialStepStartedEvent_Vemo", TutorialStepStartedEvent_Vemo);
    table.Add<>("TutorialStepFailedEvent_Vemo", TutorialStepFailedEvent_Vemo);
    table.Add<>("TutorialStepCompletedEvent_Vemo", TutorialStepCompletedEvent_Vemo);
    table.Add<float, std::string, std::string, std::string>("ResourceEvent_Vemo",
                                                            ResourceEvent_Vemo);
}

void VemoProvider::MainMenuLoadedEvent_Vemo() {
    engine::Log::Info("PelloAnalytics.Vemo.MainMenuLoadedEvent()");
    AnalyticsSdk::MainMenuLoaded();
}

void VemoProvider::GameplayStartedEvent_Vemo() {
    engine::Log::Info("PelloAnalytics.Vemo.GameplayStartedEvent()");
    AnalyticsSdk::GameplayStarted();
}

// The level number of a failed or completed level goes no further than this log line. A value
// outside the enumeration is logged as its number and matches no case.
void VemoProvider::LevelEvent_Vemo(PelloAnalytics::LevelEvents type, int levelNumber) {
    engine::Log::Info("PelloAnalytics.Vemo.LevelEvent(type: " + PelloAnalytics::ToString(type) +
                      ", levelNumber: " + std::to_string(levelNumber) + ")");
    switch (type) {
        case PelloAnalytics::LevelEvents::LevelStarted:
            AnalyticsSdk::LevelStarted(levelNumber);
            break;
        case PelloAnalytics::LevelEvents::LevelFailed:
            AnalyticsSdk::LevelFailed();
            break;
        case PelloAnalytics::LevelEvents::LevelCompleted:
            AnalyticsSdk::LevelCompleted();
            break;
    }
}

void VemoProvider::TutorialStepStartedEvent_Vemo(const std::string& tutorialStep) {
    engine::Log::Info("PelloAnalytics.Vemo.TutorialStepStartedEvent(tutorialStep: " + tutorialStep +
                      ")");
    AnalyticsSdk::TutorialStepStarted(tutorialStep);
}

// The event carries no step name, so neither this log line nor the SDK's tells which step failed.
void VemoProvider::TutorialStepFailedEvent_Vemo() {
    engine::Log::Info("PelloAnalytics.Vemo.TutorialStepFailedEvent()");
    AnalyticsSdk::TutorialStepFailed();
}

void VemoProvider::TutorialStepCompletedEvent_Vemo() {
    engine::Log::Info("PelloAnalytics.Vemo.TutorialStepCompletedEvent()");
    AnalyticsSdk::TutorialStepCompleted();
}

void VemoProvider::ResourceEvent_Vemo(float amount, const std::string& currencyName,
                                      const std::string& currencyId,
                                      const std::string& currencyType) {
    engine::Log::Info("PelloAnalytics.Vemo.ResourceEvent(amount: " +
                      PelloAnalytics::ToString(amount) + ", currencyName: " + currencyName +
                      ", currencyId: " + currencyId + ", currencyType: " + currencyType + ")");
    // Zero counts as a source. The sign is not stripped: an amount of -50 is passed on as a sink
    // with -50, and 2.5 as a source with 2.5.
    const auto flow =
        amount < 0 ? AnalyticsSdk::ResourceFlow::Sink : AnalyticsSdk::ResourceFlow::Source;
    // The order changes here: the SDK takes the item type before the item id, while this handler
    // receives the id first. All are strings, so a mix-up would compile. For id "sword" and type
    // "shop", the line gets item_type "shop" and item_id "sword".
    AnalyticsSdk::ResourceEvent(flow, currencyName, amount, currencyType, currencyId);
}

}  // namespace Pello::Analytics
