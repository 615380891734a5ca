// The run: open the save and the journals, wire the frame's phases, play, commit, report.
#include "app/runner/game_session.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "engine/core/culture.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/storage/data_folder.h"
#include "engine/time/time.h"

namespace app {

namespace {
// A headless run without --game-seconds plays this long.
constexpr double kDefaultHeadlessSeconds = 10.0;
constexpr float kHeadlessDpi = 400.0f;
}  // namespace

GameSession::GameSession(const AppOptions& options, std::ostream& out, std::ostream& err)
    : options_(options), out_(out), err_(err) {}

GameSession::~GameSession() { Close(); }

bool GameSession::Open() {
    if (!options_.dataDir.empty() && !engine::DataFolder::SetPath(options_.dataDir)) {
        err_ << "voxel-crew: --data-dir: cannot create " << options_.dataDir.string() << "\n";
        return false;
    }
    std::string error;
    store_ = engine::SqliteStore::Open(engine::DataFolder::Path(), &error);
    if (!store_) {
        err_ << "voxel-crew: " << error << "\n";
        return false;
    }
    if (!options_.replay.empty()) {
        replay_.emplace();
        if (!replay_->Load(options_.replay, error)) {
            err_ << "voxel-crew: --replay: " << error << "\n";
            return false;
        }
    }
    if (!options_.record.empty()) {
        recorder_.emplace(options_.record);
        if (!recorder_->IsOpen()) {
            err_ << "voxel-crew: --record: cannot write " << options_.record.string() << "\n";
            return false;
        }
    }
    engine::KeyValueStore::SetCurrent(store_.get());
    platform_ = std::make_unique<engine::HeadlessPlatform>(options_.width, options_.height, kHeadlessDpi);
    engine::Platform::SetCurrent(platform_.get());
    engine::Random::Seed(options_.seed);
    engine::Culture::SetCurrent(engine::Culture::FromEnvironment());
    return true;
}

void GameSession::Wire() {
    runtime_ = std::make_unique<engine::Runtime>();
    runtime_->AddHook(engine::Runtime::Phase::Input, [this] { ReadInput(); });
    runtime_->AddHook(engine::Runtime::Phase::EndOfFrame, [this] { store_->Commit(); });
}

void GameSession::ReadInput() {
    const int64_t frame = platform_->Frame();
    events_.clear();
    if (replay_) {
        events_ = replay_->EventsAt(frame);
    } else {
        platform_->PollEvents(events_);
    }
    if (recorder_) recorder_->Record(frame, events_);
    for (const engine::InputEvent& e : events_) quitAsked_ |= e.kind == engine::InputEvent::Kind::Quit;
    engine::Input::BeginFrame(events_, platform_->ScreenHeight());
}

void GameSession::PlayFrames(int64_t frames) {
    for (int64_t i = 0; i < frames && !quitAsked_; ++i) {
        runtime_->Frame(platform_->FixedFrameStep());
        platform_->WaitForNextFrame(engine::Time::TargetFrameRate());
    }
}

int GameSession::Run() {
    if (!Open()) return kExitFailure;
    Wire();
    const double seconds = options_.gameSeconds.value_or(kDefaultHeadlessSeconds);
    const auto frames = static_cast<int64_t>(std::ceil(seconds * 30.0 - 1e-9));
    const auto start = std::chrono::steady_clock::now();
    PlayFrames(frames);
    runtime_->Quit();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    char summary[160];
    std::snprintf(summary, sizeof summary, "voxel-crew: %lld frames, %.2f game s, %.2f wall s\n",
                  static_cast<long long>(engine::Time::FrameCount()), engine::Time::Elapsed(), wall);
    out_ << summary;
    Close();
    return kExitOk;
}

void GameSession::Close() {
    runtime_.reset();
    if (store_) {
        store_->Close();
        engine::KeyValueStore::SetCurrent(nullptr);
        store_.reset();
    }
    if (platform_) {
        engine::Platform::SetCurrent(nullptr);
        platform_.reset();
    }
}

}  // namespace app
