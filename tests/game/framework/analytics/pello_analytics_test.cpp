// The analytics bridge: its log lines, its handlers by name, and the lines our SDK appends.
#include "game/framework/analytics/pello_analytics.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/data_folder.h"
#include "engine/time/time.h"

using Pello::Analytics::PelloAnalytics;
using Json = nlohmann::ordered_json;
using LevelEvents = PelloAnalytics::LevelEvents;

namespace {

// Fires analytics events through the static functions of PelloAnalytics and checks both outputs:
// the log lines, and the JSON lines appended to analytics.jsonl in a temporary data folder.
// StartBridge adds the bridge and runs a frame, after which its handlers stand in allMethods and
// the SDK is initialised. An event logs the bridge's own line and then calls the handlers whose
// names start with that event's prefix; the ones ending in _Vemo log a second line and pass the
// event to the SDK. Tests that compare log lines mostly clear the log after start-up.
class Analytics : public ::testing::Test {
protected:
    Analytics() {
        // mkdtemp overwrites the six X characters in place, so this has to be a writable array and
        // not a pointer to a literal. It returns the same buffer, whose text is copied into folder
        // before the array goes out of scope. A new folder for each test keeps the line counts
        // independent.
        char pattern[] = "/tmp/vc-analytics-XXXXXX";
        folder = ::mkdtemp(pattern);
        engine::DataFolder::SetPath(folder);
    }
    ~Analytics() override {
        // The overload with an error code reports a failed removal without throwing, which a
        // destructor must not do. One test has already removed the folder by the time this runs.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // A bridge in the scene, started by one frame.
    PelloAnalytics* StartBridge() {
        auto* bridge = engine::GameObject::Create("analytics")->AddComponent<PelloAnalytics>();
        runtime.Frame(1.0 / 30);
        // The pointer stays valid only until the game object that holds the bridge is destroyed.
        return bridge;
    }

    // Copies just the texts, so that one comparison checks their wording, number and order. Levels
    // have to be checked on the captured lines themselves.
    std::vector<std::string> LogTexts() const {
        std::vector<std::string> texts;
        for (const auto& line : log.Lines()) texts.push_back(line.text);
        return texts;
    }

    // Reads the whole file afresh on each call, one JSON value per line. If the file does not
    // exist the stream fails to open, the loop body never runs and the result is empty, which is
    // how tests show that nothing was written.
    std::vector<Json> SdkLines() const {
        std::vector<Json> lines;
        std::ifstream in(folder / "analytics.jsonl");
        for (std::string text; std::getline(in, text);) lines.push_back(Json::parse(text));
        return lines;
    }

    std::filesystem::path folder;
    // Declared before the runtime and therefore destroyed after it, so the capture is still in
    // place while the runtime shuts down.
    engine::LogCapture log;
    engine::Runtime runtime;
};

// An ordered_json object keeps its keys as they stand in the text, so the result shows the written
// order as well as the names.
std::vector<std::string> Keys(const Json& line) {
    std::vector<std::string> keys;
    for (const auto& item : line.items()) keys.push_back(item.key());
    return keys;
}

}  // namespace

TEST_F(Analytics, StartTakesTheVemoHandlersAndInitialisesTheSdk) {
    PelloAnalytics* bridge = StartBridge();
    EXPECT_EQ(PelloAnalytics::Instance(), bridge);
    EXPECT_EQ(LogTexts(), std::vector<std::string>{"PelloAnalytics.InitializeSDK()"});
    // The complete list is compared in order, so a handler that is added, dropped or moved in the
    // start-up registration fails here.
    EXPECT_EQ(bridge->allMethods.Names(),
              (std::vector<std::string>{"MainMenuLoadedEvent_Vemo", "GameplayStartedEvent_Vemo",
                                        "LevelEvent_Vemo", "TutorialStepStartedEvent_Vemo",
                                        "TutorialStepFailedEvent_Vemo",
                                        "TutorialStepCompletedEvent_Vemo", "ResourceEvent_Vemo"}));
    // Initialising the SDK writes no event of its own.
    EXPECT_TRUE(SdkLines().empty());
}

TEST_F(Analytics, LevelCompleteLogsBridgeThenProviderThenReportsWithoutTheNumber) {
    StartBridge();
    runtime.Frame(1.0 / 30);
    log.Clear();
    PelloAnalytics::LevelCompleteEvent(12);

    EXPECT_EQ(LogTexts(),
              (std::vector<std::string>{
                  "PelloAnalytics.LevelEvent(type: LevelCompleted, levelNumber: 12)",
                  "PelloAnalytics.Vemo.LevelEvent(type: LevelCompleted, levelNumber: 12)"}));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.level, engine::LogLevel::Info);
    const std::vector<Json> lines = SdkLines();
    ASSERT_EQ(lines.size(), 1u);
    // No level_number is expected, although the handler received 12 and logged it. Among the level
    // events tested here, only level_started carries the number into the file.
    EXPECT_EQ(Keys(lines[0]), (std::vector<std::string>{"event", "frame", "game_time", "utc"}));
    EXPECT_EQ(lines[0]["event"], "level_completed");
    EXPECT_EQ(lines[0]["frame"], engine::Time::FrameCount());
    EXPECT_DOUBLE_EQ(lines[0]["game_time"].get<double>(), engine::Time::Elapsed());
    // Only the form of the time is checked, with three digits of milliseconds and a closing Z,
    // since the moment itself differs from run to run.
    EXPECT_TRUE(std::regex_match(lines[0]["utc"].get<std::string>(),
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")))
        << lines[0]["utc"];
}

TEST_F(Analytics, EveryForwardedEventWritesItsLinesAndOneSdkCall) {
    StartBridge();
    // Each row pairs a call that raises one event with the two log lines it must give and the JSON
    // it must write, less the keys that vary from run to run.
    struct Case {
        std::function<void()> fire;
        std::vector<std::string> logLines;
        Json sdk;
    };
    // The two resource rows cover the sign of the amount: -50 is written with the flow sink and 0
    // with the flow source, so zero falls on the source side.
    const Case cases[] = {
        {[] { PelloAnalytics::LevelStartEvent(3); },
         {"PelloAnalytics.LevelEvent(type: LevelStarted, levelNumber: 3)",
          "PelloAnalytics.Vemo.LevelEvent(type: LevelStarted, levelNumber: 3)"},
         {{"event", "level_started"}, {"level_number", 3}}},
        {[] { PelloAnalytics::LevelFailEvent(4); },
         {"PelloAnalytics.LevelEvent(type: LevelFailed, levelNumber: 4)",
          "PelloAnalytics.Vemo.LevelEvent(type: LevelFailed, levelNumber: 4)"},
         {{"event", "level_failed"}}},
        {[] { PelloAnalytics::MainMenuLoadedEvent(); },
         {"PelloAnalytics.MainMenuLoadedEvent()", "PelloAnalytics.Vemo.MainMenuLoadedEvent()"},
         {{"event", "main_menu_loaded"}}},
        {[] { PelloAnalytics::GameplayStartedEvent(); },
         {"PelloAnalytics.GameplayStartedEvent()", "PelloAnalytics.Vemo.GameplayStartedEvent()"},
         {{"event", "gameplay_started"}}},
        {[] { PelloAnalytics::TutorialStepStartedEvent("merge"); },
         {"PelloAnalytics.TutorialStepStartedEvent()",
          "PelloAnalytics.Vemo.TutorialStepStartedEvent(tutorialStep: merge)"},
         {{"event", "tutorial_step_started"}, {"tutorial_step", "merge"}}},
        {[] { PelloAnalytics::TutorialStepFailedEvent(); },
         {"PelloAnalytics.TutorialStepFailedEvent()",
          "PelloAnalytics.Vemo.TutorialStepFailedEvent()"},
         {{"event", "tutorial_step_failed"}}},
        {[] { PelloAnalytics::TutorialStepCompletedEvent(); },
         {"PelloAnalytics.TutorialStepCompletedEvent()",
          "PelloAnalytics.Vemo.TutorialStepCompletedEvent()"},
         {{"event", "tutorial_step_completed"}}},
        {[] { PelloAnalytics::ResourceEvent(-50, "Money", "money", "Currency"); },
         {"PelloAnalytics.ResourceEvent(amount: -50, currencyName: Money, currencyId: money, "
          "currencyType: Currency)",
          "PelloAnalytics.Vemo.ResourceEvent(amount: -50, currencyName: Money, currencyId: money, "
          "currencyType: "
          "Currency)"},
         {{"event", "resource_event"},
          {"flow", "sink"},
          {"currency", "Money"},
          {"amount", -50.0},
          {"item_type", "Currency"},
          {"item_id", "money"}}},
        {[] { PelloAnalytics::ResourceEvent(0, "Coin", "c1", "Reward"); },
         {"PelloAnalytics.ResourceEvent(amount: 0, currencyName: Coin, currencyId: c1, "
          "currencyType: Reward)",
          "PelloAnalytics.Vemo.ResourceEvent(amount: 0, currencyName: Coin, currencyId: c1, "
          "currencyType: Reward)"},
         {{"event", "resource_event"},
          {"flow", "source"},
          {"currency", "Coin"},
          {"amount", 0.0},
          {"item_type", "Reward"},
          {"item_id", "c1"}}},
    };
    size_t written = 0;
    for (const Case& c : cases) {
        log.Clear();
        c.fire();
        EXPECT_EQ(LogTexts(), c.logLines);
        const std::vector<Json> lines = SdkLines();
        // The file is not emptied between rows, so it has to grow by exactly one line per event,
        // to three after the third row. The assertion also ends the test before back() could be
        // called on an empty list.
        ASSERT_EQ(lines.size(), ++written) << c.logLines[0];
        Json line = lines.back();
        // These keys depend on the run, so they are only checked for presence and then removed.
        // What remains must equal the row, which also rules out extra keys.
        for (const char* key : {"frame", "game_time", "utc"}) {
            EXPECT_TRUE(line.contains(key)) << key;
            line.erase(key);
        }
        EXPECT_EQ(line, c.sdk) << c.logLines[0];
    }
}

TEST_F(Analytics, EventsWithoutHandlersOnlyLog) {
    StartBridge();
    log.Clear();
    // The first three calls have no handler from start-up and end at the bridge's own log line.
    // The resource event after them does have one, which is why the file gets a single line.
    PelloAnalytics::SendEvent("bonus", 7);
    PelloAnalytics::SendUpgradeEvent("Speed", 3);
    PelloAnalytics::SendUnlockEvent("Skin", 2);
    PelloAnalytics::ResourceEvent(2.5f, "Gem", "g", "Shop");
    EXPECT_EQ(LogTexts()[0], "PelloAnalytics.SendEvent(eventName: bonus, levelNumber: 7)");
    EXPECT_EQ(LogTexts()[1],
              "PelloAnalytics.SendUpgradeEvent(upgradeName: Speed, upgradeLevel: 3)");
    EXPECT_EQ(LogTexts()[2], "PelloAnalytics.SendUnlockEvent(unlockName: Skin, index: 2)");
    EXPECT_EQ(LogTexts()[3],
              "PelloAnalytics.ResourceEvent(amount: 2.5, currencyName: Gem, currencyId: g, "
              "currencyType: Shop)");
    ASSERT_EQ(SdkLines().size(), 1u);
    EXPECT_EQ(SdkLines()[0]["event"], "resource_event");
}

TEST_F(Analytics, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    PelloAnalytics* bridge = StartBridge();
    std::vector<std::string> calls;
    // The extra handlers share the prefix LevelEvent_ and run after the one from start-up, in the
    // order they were added. The spy comes last, so it is reached only if neither the two throws
    // nor the wrong argument list stops the round.
    bridge->allMethods.Add<LevelEvents, int>(
        "LevelEvent_Broken", [](LevelEvents, int) { throw std::runtime_error("boom"); });
    // An int is not a std::exception and has no message to report, so the log can only speak of an
    // unknown error.
    bridge->allMethods.Add<LevelEvents, int>("LevelEvent_Odd", [](LevelEvents, int) { throw 42; });
    // Takes a text where the event passes a type and a number. Such a handler is left out with a
    // log line instead of being called.
    bridge->allMethods.Add<std::string>("LevelEvent_WrongShape", [](const std::string&) {});
    bridge->allMethods.Add<LevelEvents, int>(
        "LevelEvent_Spy", [&calls](LevelEvents type, int level) {
            calls.push_back(PelloAnalytics::ToString(type) + " " + std::to_string(level));
        });
    log.Clear();

    EXPECT_NO_THROW(PelloAnalytics::LevelCompleteEvent(12));
    EXPECT_EQ(calls, std::vector<std::string>{"LevelCompleted 12"});
    EXPECT_EQ(LogTexts(),
              (std::vector<std::string>{
                  "PelloAnalytics.LevelEvent(type: LevelCompleted, levelNumber: 12)",
                  "PelloAnalytics.Vemo.LevelEvent(type: LevelCompleted, levelNumber: 12)",
                  "Analytics handler LevelEvent_Broken failed: boom",
                  "Analytics handler LevelEvent_Odd failed with an unknown error",
                  "Analytics handler LevelEvent_WrongShape does not take the arguments "
                  "of LevelEvent_"}));
    EXPECT_EQ(log.Lines()[2].level, engine::LogLevel::Error);
    EXPECT_EQ(SdkLines().size(), 1u);
}

TEST_F(Analytics, AnUnknownLevelEventPrintsItsNumberAndCallsNothing) {
    PelloAnalytics* bridge = StartBridge();
    log.Clear();
    // 7 matches no named event, so the number is printed in place of a name. The start-up handler
    // still runs and logs its line but makes no SDK call, which leaves the file empty.
    bridge->LevelEvent(static_cast<LevelEvents>(7), 1);
    EXPECT_EQ(LogTexts(), (std::vector<std::string>{
                              "PelloAnalytics.LevelEvent(type: 7, levelNumber: 1)",
                              "PelloAnalytics.Vemo.LevelEvent(type: 7, levelNumber: 1)"}));
    EXPECT_TRUE(SdkLines().empty());
}

TEST_F(Analytics, WithoutABridgeEventsAreDroppedWithOneError) {
    // With no bridge in the scene each event ends at the instance lookup. The first one logs the
    // error, the second finds it already reported, and neither throws.
    EXPECT_NO_THROW(PelloAnalytics::LevelStartEvent(1));
    EXPECT_NO_THROW(PelloAnalytics::ResourceEvent(1, "Money", "m", "c"));
    EXPECT_EQ(LogTexts(), (std::vector<std::string>{"Cannot find the instance of Pello::Analytics::PelloAnalytics"}))
        << "once while the slot stays empty, not once an event";
    EXPECT_FALSE(std::filesystem::exists(folder / "analytics.jsonl"));
}

TEST_F(Analytics, ASecondBridgeIsRefusedAndTheFirstStaysInCharge) {
    PelloAnalytics* first = StartBridge();
    // No frame runs after this, so the duplicate is reported as soon as the component is added.
    engine::GameObject::Create("again")->AddComponent<PelloAnalytics>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Duplicate instance of Pello::Analytics::PelloAnalytics"));
    EXPECT_EQ(PelloAnalytics::Instance(), first);
}

TEST_F(Analytics, ABridgeMadeAfterTheFirstIsGoneIsFoundAgain) {
    PelloAnalytics* first = StartBridge();
    // The object is destroyed within the call, so the slot is free when the next bridge is
    // created; otherwise that one would be refused as a duplicate. The first pointer must not be
    // followed after this.
    engine::DestroyImmediate(&first->gameObject());
    PelloAnalytics* second = StartBridge();
    EXPECT_EQ(PelloAnalytics::Instance(), second);
}

TEST_F(Analytics, AnUnwritableLogIsReportedAndTheGameGoesOn) {
    StartBridge();
    // Opening a file does not create missing folders, so the next write fails.
    std::filesystem::remove_all(folder);
    log.Clear();
    EXPECT_NO_THROW(PelloAnalytics::MainMenuLoadedEvent());
    // The bridge's line, the handler's line and one error about the file: a failed write does not
    // hold back the normal log.
    EXPECT_EQ(LogTexts().size(), 3u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot write the analytics log " +
                                                          (folder / "analytics.jsonl").string()));
}

TEST_F(Analytics, LinesAreAppendedInOrderWithTheirFrames) {
    StartBridge();
    PelloAnalytics::LevelStartEvent(1);
    // Taken with no frame in between, so this is the number that the first event wrote.
    const int64_t firstFrame = engine::Time::FrameCount();
    runtime.Frame(1.0 / 30);
    runtime.Frame(1.0 / 30);
    PelloAnalytics::LevelCompleteEvent(1);
    const std::vector<Json> lines = SdkLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "level_started");
    EXPECT_EQ(lines[1]["event"], "level_completed");
    EXPECT_EQ(lines[0]["frame"], firstFrame);
    // Exactly two frames ran between the events, and the game time has to grow with them.
    EXPECT_EQ(lines[1]["frame"], firstFrame + 2);
    EXPECT_GT(lines[1]["game_time"].get<double>(), lines[0]["game_time"].get<double>());
}

TEST_F(Analytics, TextThatIsNotUtf8IsStillWritten) {
    StartBridge();
    // The byte ff never occurs in UTF-8. It is written as the replacement character U+FFFD, whose
    // bytes are ef bf bd, so the line can still be parsed as JSON.
    PelloAnalytics::TutorialStepStartedEvent("step\xff");
    const std::vector<Json> lines = SdkLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["tutorial_step"], "step\xef\xbf\xbd");
}

TEST_F(Analytics, AHandlerAddedDuringAnEventWaitsForTheNext) {
    PelloAnalytics* bridge = StartBridge();
    int later = 0;
    // Three handlers each add another while the event is being handed out, and equal names stand
    // side by side without replacing each other. The first event leaves the count at 0, because
    // the additions wait. The second calls those three and adds three more; if the new ones ran at
    // once, the count would be 6 instead of 3.
    for (int i = 0; i < 3; ++i) {
        bridge->allMethods.Add<>("MainMenuLoadedEvent_Grow", [bridge, &later] {
            bridge->allMethods.Add<>("MainMenuLoadedEvent_Late", [&later] { ++later; });
        });
    }
    PelloAnalytics::MainMenuLoadedEvent();
    EXPECT_EQ(later, 0);
    PelloAnalytics::MainMenuLoadedEvent();
    EXPECT_EQ(later, 3);
}
