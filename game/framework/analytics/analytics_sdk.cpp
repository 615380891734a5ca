// Our stand-in for the publisher's analytics service: one JSON line per call in analytics.jsonl.
#include "game/framework/analytics/analytics_sdk.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/time/time.h"

namespace Pello::Analytics {

namespace {

using Json = nlohmann::ordered_json;

// ISO 8601 in UTC with milliseconds, e.g. 2024-05-01T12:34:56.789Z.
std::string UtcNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder is the part within the current second: 1714566896789 ms since the epoch leaves
    // 789. Seconds and milliseconds both come from the same reading of the clock, so they can't
    // straddle a second boundary.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char withMillis[40];
    // strftime has no field for milliseconds, so they are joined on here. The zero padding
    // matters: 7 ms must print as .007, since .7 would read as 700 ms.
    std::snprintf(withMillis, sizeof withMillis, "%.*s.%03dZ", static_cast<int>(length), text,
                  static_cast<int>(millis));
    return withMillis;
}

// ordered_json keeps keys in insertion order, so "event" leads the line and the caller's arguments
// follow it.
Json Event(const char* name) {
    return Json{{"event", name}};
}

// Opened per line so every line is on disk when the call returns, whatever happens next.
void Append(Json line) {
    // These three keys are assigned last, so they close the line; an argument under the same name
    // would be overwritten.
    line["frame"] = engine::Time::FrameCount();
    line["game_time"] = engine::Time::Elapsed();
    line["utc"] = UtcNow();
    const auto path = engine::DataFolder::Path() / AnalyticsSdk::kFileName;
    std::ofstream out(path, std::ios::app | std::ios::binary);
    // Text that is not valid UTF-8 is replaced rather than refused: a report must never throw.
    out << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    // Flushing before the test matters, because a write error may show only once the buffer is
    // pushed out. A failed open leaves the stream in a failed state too, so this one test covers
    // both.
    out.flush();
    if (!out) engine::Log::Error("Cannot write the analytics log " + path.string());
}

}  // namespace

void AnalyticsSdk::MainMenuLoaded() {
    Append(Event("main_menu_loaded"));
}

void AnalyticsSdk::GameplayStarted() {
    Append(Event("gameplay_started"));
}

void AnalyticsSdk::LevelStarted(int levelNumber) {
    Json line = Event("level_started");
    line["level_number"] = levelNumber;
    Append(std::move(line));
}

// The line holds no level number, so the level has to be taken from the level_started line before
// it.
void AnalyticsSdk::LevelFailed() {
    Append(Event("level_failed"));
}

void AnalyticsSdk::LevelCompleted() {
    Append(Event("level_completed"));
}

void AnalyticsSdk::TutorialStepStarted(const std::string& tutorialStep) {
    Json line = Event("tutorial_step_started");
    line["tutorial_step"] = tutorialStep;
    Append(std::move(line));
}

void AnalyticsSdk::TutorialStepFailed() {
    Append(Event("tutorial_step_failed"));
}

void AnalyticsSdk::TutorialStepCompleted() {
    Append(Event("tutorial_step_completed"));
}

void AnalyticsSdk::ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                 const std::string& itemType, const std::string& itemId) {
    Json line = Event("resource_event");
    // The amount below is written as passed, sign included, next to this flow text.
    line["flow"] = flow == ResourceFlow::Sink ? "sink" : "source";
    line["currency"] = currency;
    line["amount"] = amount;
    line["item_type"] = itemType;
    line["item_id"] = itemId;
    Append(std::move(line));
}

}  // namespace Pello::Analytics
