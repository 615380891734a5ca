// The one place the game reports gameplay events: logs each and hands it to the provider handlers.
#include "game/framework/analytics/pello_analytics.h"

#include <charconv>

#include "engine/core/type_name.h"
#include "game/framework/analytics/vemo_provider.h"

namespace Pello::Analytics {

// The first object constructed takes the slot and later ones leave it alone. Clearing
// missingLogged_ means that if the slot empties again, the loss gets its own error line.
PelloAnalytics::PelloAnalytics() {
    if (!instance_) {
        instance_ = this;
        missingLogged_ = false;
    }
}

// An empty slot is reported once, not on every event.
PelloAnalytics* PelloAnalytics::Instance() {
    if (!instance_ && !missingLogged_) {
        engine::Log::Error("Cannot find the instance of " + engine::TypeName<PelloAnalytics>());
        missingLogged_ = true;
    }
    return instance_.Get();
}

// The slot is usually filled by the constructor already, so the first branch counts when it has
// been emptied since, as after the holder's OnApplicationQuit. A duplicate is only logged: it is
// not removed, and the static calls keep going to the registered instance.
void PelloAnalytics::Awake() {
    if (!instance_) {
        instance_ = this;
        missingLogged_ = false;
    } else if (instance_.Get() != this) {
        engine::Log::Error("Duplicate instance of " + engine::TypeName<PelloAnalytics>());
    }
}

void PelloAnalytics::Start() {
    // The handlers go in first because Report runs only what the table holds at that moment. Until
    // this has run, events are logged here but reach no provider. The table accepts repeated
    // names, so adding the handlers twice would forward each event twice.
    VemoProvider::AddHandlers(allMethods);
    InitializeSDK();
}

void PelloAnalytics::OnApplicationQuit() {
    // Only the holder may empty the slot; a duplicate that quits must not cut off the registered
    // instance. Events sent afterwards are dropped, with one error line for the first.
    if (instance_.Get() == this) instance_ = nullptr;
}

// LevelStartEvent(3) logs "PelloAnalytics.LevelEvent(type: LevelStarted, levelNumber: 3)", then
// runs the handlers whose name contains "LevelEvent_", here LevelEvent_Vemo, with LevelStarted and
// 3.
void PelloAnalytics::LevelStartEvent(int levelNumber) {
    if (PelloAnalytics* bridge = Instance())
        bridge->LevelEvent(LevelEvents::LevelStarted, levelNumber);
}

void PelloAnalytics::LevelFailEvent(int levelNumber) {
    if (PelloAnalytics* bridge = Instance())
        bridge->LevelEvent(LevelEvents::LevelFailed, levelNumber);
}

void PelloAnalytics::LevelCompleteEvent(int levelNumber) {
    if (PelloAnalytics* bridge = Instance())
        bridge->LevelEvent(LevelEvents::LevelCompleted, levelNumber);
}

// The argument types are part of the contract with the providers: the table finds a handler only
// if it was added for exactly LevelEvents and int. Changing a type here without changing the Add
// call still compiles, but the handler is then skipped with an error at run time.
void PelloAnalytics::LevelEvent(LevelEvents type, int levelNumber) {
    Report("PelloAnalytics.LevelEvent(type: " + ToString(type) +
               ", levelNumber: " + std::to_string(levelNumber) + ")",
           "LevelEvent_", type, levelNumber);
}

// VemoProvider adds no handler for this indicator, so the event ends with the log line. The same
// holds for the upgrade and unlock events.
void PelloAnalytics::SendEvent(const std::string& eventName, int levelNumber) {
    if (PelloAnalytics* bridge = Instance()) {
        bridge->Report("PelloAnalytics.SendEvent(eventName: " + eventName +
                           ", levelNumber: " + std::to_string(levelNumber) + ")",
                       "SendEvent_", eventName, levelNumber);
    }
}

void PelloAnalytics::MainMenuLoadedEvent() {
    if (PelloAnalytics* bridge = Instance())
        bridge->Report("PelloAnalytics.MainMenuLoadedEvent()", "MainMenuLoadedEvent_");
}

void PelloAnalytics::GameplayStartedEvent() {
    if (PelloAnalytics* bridge = Instance()) {
        bridge->Report("PelloAnalytics.GameplayStartedEvent()", "GameplayStartedEvent_");
    }
}

// This log line leaves the step out; the step name appears in the line that the Vemo handler
// writes.
void PelloAnalytics::TutorialStepStartedEvent(const std::string& tutorialStep) {
    if (PelloAnalytics* bridge = Instance()) {
        bridge->Report("PelloAnalytics.TutorialStepStartedEvent()", "TutorialStepStartedEvent_",
                       tutorialStep);
    }
}

void PelloAnalytics::TutorialStepFailedEvent() {
    if (PelloAnalytics* bridge = Instance()) {
        bridge->Report("PelloAnalytics.TutorialStepFailedEvent()", "TutorialStepFailedEvent_");
    }
}

void PelloAnalytics::TutorialStepCompletedEvent() {
    if (PelloAnalytics* bridge = Instance()) {
        bridge->Report("PelloAnalytics.TutorialStepCompletedEvent()",
                       "TutorialStepCompletedEvent_");
    }
}

void PelloAnalytics::SendUpgradeEvent(const std::string& upgradeName, int upgradeLevel) {
    if (PelloAnalytics* bridge = Instance()) {
        bridge->Report("PelloAnalytics.SendUpgradeEvent(upgradeName: " + upgradeName +
                           ", upgradeLevel: " + std::to_string(upgradeLevel) + ")",
                       "SendUpgradeEvent_", upgradeName, upgradeLevel);
    }
}

void PelloAnalytics::SendUnlockEvent(const std::string& unlockName, int index) {
    if (PelloAnalytics* bridge = Instance()) {
        bridge->Report("PelloAnalytics.SendUnlockEvent(unlockName: " + unlockName +
                           ", index: " + std::to_string(index) + ")",
                       "SendUnlockEvent_", unlockName, index);
    }
}

// The three strings travel by position: name, id, type. They share one type, so the table can't
// notice a swap; the order must match the handler's parameters.
void PelloAnalytics::ResourceEvent(float amount, const std::string& currencyName,
                                   const std::string& currencyId, const std::string& currencyType) {
    if (PelloAnalytics* bridge = Instance()) {
        bridge->Report("PelloAnalytics.ResourceEvent(amount: " + ToString(amount) +
                           ", currencyName: " + currencyName + ", currencyId: " + currencyId +
                           ", currencyType: " + currencyType + ")",
                       "ResourceEvent_", amount, currencyName, currencyId, currencyType);
    }
}

// No Vemo handler carries this indicator, so the call only logs.
void PelloAnalytics::InitializeSDK() {
    Report("PelloAnalytics.InitializeSDK()", "InitializeSDK_");
}

std::string PelloAnalytics::ToString(LevelEvents type) {
    switch (type) {
        case LevelEvents::LevelStarted:
            return "LevelStarted";
        case LevelEvents::LevelFailed:
            return "LevelFailed";
        case LevelEvents::LevelCompleted:
            return "LevelCompleted";
    }
    // Reached only by a number cast to the enumeration, e.g. 7 gives "7". Without a default case,
    // compilers can warn when a new enumerator is not handled above.
    return std::to_string(static_cast<int>(type));
}

std::string PelloAnalytics::ToString(float number) {
    char text[32];
    // With no format given, to_chars picks the shortest text that reads back exactly, whereas
    // std::to_string would turn -50 into "-50.000000". The longest float text is well under 32
    // characters, so the buffer can't run out. No terminating zero is written, hence the end
    // pointer below.
    const auto result = std::to_chars(text, text + sizeof text, number);
    return std::string(text, result.ptr);
}

}  // namespace Pello::Analytics
