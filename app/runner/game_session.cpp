// The run: open the save, journals and display, wire the frame's phases, play, commit, report.
#include "app/runner/game_session.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <ostream>

#include "app/runner/assets_folder.h"
#include "engine/audio/openal/openal_device.h"
#include "engine/core/culture.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/storage/data_folder.h"
#include "engine/time/time.h"
#include "engine/ui/ui_fonts.h"
#include "engine/ui/ui_raycaster.h"
#include "game/camera_input/input_manager.h"
#include "game/bonus/bonus_model_file.h"
#include "game/economy/economy_content.h"
#include "game/minions/minion_file.h"
#include "game/scenes/game_scenes.h"
#include "tools/level_builder/level_builder.h"

namespace app {

namespace {
// A headless run without --game-seconds plays this long.
constexpr double kDefaultHeadlessSeconds = 10.0;
// Must agree with the 30 frames per second that Play uses to turn seconds into a frame count.
constexpr double kHeadlessFrame = 1.0 / 30.0;
constexpr const char* kVersionText = "v0.1";
}  // namespace

// A display passed in is used as it is; with null, OpenDisplay opens one from the options.
GameSession::GameSession(const AppOptions& options, std::ostream& out, std::ostream& err,
                         std::unique_ptr<Display> display)
    : options_(options), out_(out), err_(err), display_(std::move(display)) {}

// Covers runs that end early, such as a failed Open. After a full Run this is the second call to
// Close, which finds its members already empty.
GameSession::~GameSession() { Close(); }

int GameSession::Open() {
    // The command line's files and folders are checked first: content takes seconds to load.
    for (const auto step :
         {&GameSession::OpenJournals, &GameSession::CheckScreenshotFolder, &GameSession::BuildOwnLevel,
          &GameSession::OpenSave,
          &GameSession::OpenDisplay, &GameSession::OpenAudio, &GameSession::LoadContent}) {
        // The first step that fails ends the opening with its own exit code; what earlier steps
        // opened stays in the members until Close. The order carries dependencies: OpenDisplay
        // reads the journal loaded by OpenJournals, and LoadContent passes on the level made by
        // BuildOwnLevel.
        if (const int code = (this->*step)(); code != kExitOk) return code;
    }
    return kExitOk;
}

int GameSession::OpenJournals() {
    std::string error;
    if (!options_.replay.empty()) {
        replay_.emplace();
        if (!replay_->Load(options_.replay, error)) {
            err_ << "voxel-crew: --replay: " << error << "\n";
            // A journal that does not load counts as bad content and gives 1, while a record path
            // that cannot be written is a usage error and gives 2.
            return kExitFailure;
        }
    }
    if (!options_.record.empty()) {
        recorder_.emplace(options_.record);
        if (!recorder_->IsOpen()) {
            err_ << "voxel-crew: --record: cannot write " << options_.record.string() << "\n";
            return kExitUsage;
        }
    }
    return kExitOk;
}

int GameSession::CheckScreenshotFolder() {
    if (options_.screenshot.empty()) return kExitOk;
    std::error_code ec;
    // Made absolute first, because a bare "shot.png" has an empty parent path; this way its folder
    // is the current one.
    const std::filesystem::path folder =
        std::filesystem::absolute(options_.screenshot, ec).parent_path();
    const bool isFolder = std::filesystem::is_directory(folder, ec);
    // is_directory says nothing about permission, so access asks whether this process may write
    // there.
    if (isFolder && ::access(folder.c_str(), W_OK) == 0) return kExitOk;
    err_ << "voxel-crew: --screenshot: cannot write " << options_.screenshot.string() << ": "
         << folder.string() << (isFolder ? " is not writable" : " is not a folder") << "\n";
    return kExitUsage;
}

// Before the save is opened: a model the builder refuses leaves it as it was.
int GameSession::BuildOwnLevel() {
    if (options_.playVox.empty()) return kExitOk;
    std::ifstream in(options_.playVox, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    std::string error;
    std::optional<LevelData> level = in.bad() ? std::nullopt
                                              : levelgen::LevelBuilder::FromModel(bytes, options_.playVox.string(), error);
    if (!level) {
        err_ << "voxel-crew: --play-vox: " << (error.empty() ? options_.playVox.string() + ": cannot be read" : error)
             << "\n";
        return kExitFailure;
    }
    // Held as a shared pointer to const, so LoadContent can hand the level to the content without
    // copying its data.
    ownLevel_ = std::make_shared<const LevelData>(std::move(*level));
    return kExitOk;
}

int GameSession::OpenSave() {
    // The path must be set before DataFolder::Path is asked for below, or the save would open in
    // the default folder. TakeKeyScreenshot later uses the same path.
    if (!options_.dataDir.empty() && !engine::DataFolder::SetPath(options_.dataDir)) {
        err_ << "voxel-crew: --data-dir: cannot create " << options_.dataDir.string() << "\n";
        return kExitUsage;
    }
    std::string error;
    store_ = engine::SqliteStore::Open(engine::DataFolder::Path(), &error);
    if (!store_) {
        err_ << "voxel-crew: " << error << "\n";
        return kExitFailure;
    }
    // The global gets a plain pointer while store_ keeps ownership, so Close has to clear it
    // before the store is destroyed.
    engine::KeyValueStore::SetCurrent(store_.get());
    return kExitOk;
}

int GameSession::OpenDisplay() {
    std::string error;
    if (!display_) display_ = Display::Open(options_, error);
    if (!display_) {
        err_ << "voxel-crew: " << error << "\n";
        return kExitFailure;
    }
    engine::Platform::SetCurrent(display_->platform.get());
    // Applied before the first frame too, so a headless replay starts on the recorded screen size
    // rather than the default one.
    ReplayScreen();
    return kExitOk;
}

int GameSession::OpenAudio() {
    // The mixer comes before either device because both are built on a reference to it; Close
    // releases them in the opposite order.
    mixer_ = std::make_unique<engine::AudioMixer>();
    AudioBank::AddGroups(*mixer_);
    engine::AudioMixer::SetCurrent(mixer_.get());
    std::string error;
    if (!options_.headless) {
        audio_ = engine::OpenAlDevice::Open(*mixer_, error);
        if (audio_) return kExitOk;
        // Missing sound is no reason to stop: a windowed run goes on with the silent device below.
        // That path starts no dump when the options come from the command line, since --audio-dump
        // needs --headless.
        err_ << "voxel-crew: " << error << "; playing without sound\n";
    }
    auto null = std::make_unique<engine::NullAudioDevice>(*mixer_);
    if (!options_.audioDump.empty() && !null->StartDump(options_.audioDump, error)) {
        err_ << "voxel-crew: --audio-dump: " << error << "\n";
        return kExitUsage;
    }
    // A second, non-owning pointer to the device that audio_ owns, kept so that Close can finish
    // the dump through the concrete type.
    nullAudio_ = null.get();
    audio_ = std::move(null);
    return kExitOk;
}

int GameSession::LoadContent() {
    const std::filesystem::path assets = FindAssetsFolder();
    if (assets.empty()) {
        err_ << "voxel-crew: cannot find the game's assets folder (set VOXEL_CREW_ASSETS)\n";
        return kExitFailure;
    }
    std::string error;
    // Each loader runs only if the one before it passed. So error holds the first failure, levels
    // can be dereferenced for the bonus models, and testing audio at the end stands for testing
    // all five.
    auto levels = LevelFile::LoadList(assets / "levels", error);
    auto minions =
        levels ? MinionFile::Load(assets / "data" / "minions.json", error) : std::nullopt;
    auto economy = minions ? EconomyContent::Load(assets / "data", error) : std::nullopt;
    auto bonus = economy ? BonusModelFile::LoadAll(assets / BonusModelFile::kFolder, levels->bonusModels, error)
                         : std::nullopt;
    auto audio = bonus ? AudioBank::Load(assets / "data", error) : std::nullopt;
    if (!audio || !engine::UiFonts::Load(engine::UiFonts::DefaultFolder(), error)) {
        err_ << "voxel-crew: " << error << "\n";
        return kExitFailure;
    }
    // Moved in only after everything has loaded, so a failure above leaves content_ untouched.
    content_.levels = std::move(*levels);
    content_.bonusModels = std::move(*bonus);
    content_.economy = std::move(*economy);
    content_.minions = std::move(*minions);
    content_.audio = std::move(*audio);
    content_.versionText = kVersionText;
    content_.devMode = options_.devMode;
    // With no --touch-markers neither test matches and the content keeps its own default.
    if (options_.touchMarkers == "dot") content_.touchMarkers = TouchGestureController::GestureType::Dot;
    if (options_.touchMarkers == "hand") content_.touchMarkers = TouchGestureController::GestureType::Hand;
    content_.ownLevel = ownLevel_;
    return kExitOk;
}

void GameSession::Wire() {
    runtime_ = std::make_unique<engine::Runtime>();
    // Seeded before the scenes are registered and booted, so random draws made while they start
    // already follow --seed.
    engine::Random::Seed(options_.seed);
    engine::Culture::SetCurrent(engine::Culture::FromEnvironment());
    physics_ = std::make_unique<engine::PhysicsWorld>();
    runtime_->AddHook(engine::Runtime::Phase::Input, [this] { ReadInput(); });
    runtime_->AddHook(engine::Runtime::Phase::FixedStep,
                      [this] { physics_->Step(engine::Time::FixedDeltaTime()); });
    runtime_->AddHook(engine::Runtime::Phase::Render, [this] { Render(); });
    // frameSeconds_ was set by FrameSeconds just before this frame began, so sound advances by the
    // same step as the game, also in replays and headless runs.
    runtime_->AddHook(engine::Runtime::Phase::EndOfFrame, [this] { audio_->Update(frameSeconds_); });
    // The player hears once, plainly, when progress stops being saved; the store logs why.
    runtime_->AddHook(engine::Runtime::Phase::EndOfFrame, [this, told = false]() mutable {
        // The steady clock gives seconds that never jump when the system time is changed.
        store_->CommitFrame(std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
        const std::optional<std::string> problem = store_->SaveProblem();
        if (problem && !told) err_ << "voxel-crew: " << *problem << "\n";
        // Follows the present state, not the past: a problem lasting from frame 10 to 20 prints
        // one line at frame 10, and a new one at frame 50 prints again.
        told = problem.has_value();
    });
    InputManager::SetOverInterfaceTest(&engine::UiRaycaster::IsOverInterface);
    // content_ is moved away here, so nothing after this line may rely on it.
    GameScenes::Register(runtime_->world().Scenes(), std::move(content_));
    GameScenes::BootWithLogo(runtime_->world().Scenes());
    if (options_.autoplay) StartBot();
}

void GameSession::StartBot() {
    // 0 stands for no last level; it cannot clash with a request, since --until-level takes
    // positive numbers only.
    bot_ = PlayerBot::Create(options_.untilLevel.value_or(0),
                             [this](const std::string& line) { out_ << line << "\n"; });
    // The bot's touches wait in botEvents_ until ReadInput adds them to the frame's events, so
    // they reach the game by the same road as real ones.
    bot_->finger.sink = [this](const engine::InputEvent& e) { botEvents_.push_back(e); };
}

// Null without a replay, past the journal's last frame, or for a journal that holds events but no
// frame times. Callers take null as "nothing recorded for this frame", and Done uses it to see the
// end.
const engine::JournalFrame* GameSession::RecordedFrame() const {
    if (!replay_ || frame_ >= static_cast<int64_t>(replay_->Frames().size())) return nullptr;
    return &replay_->Frames()[static_cast<size_t>(frame_)];
}

bool GameSession::ReplaysFrames() const { return replay_ && !replay_->Frames().empty(); }

double GameSession::FrameSeconds(double measured) {
    const engine::JournalFrame* recorded = RecordedFrame();
    // A recorded frame time wins over both others, even in a window, so a replay repeats the steps
    // of its recording. Without one, a fixed-step display gets 1/30 s and a window gets the
    // measured time.
    frameSeconds_ = recorded ? recorded->seconds : display_->fixedStep ? kHeadlessFrame : measured;
    return frameSeconds_;
}

void GameSession::ReplayScreen() {
    const engine::JournalFrame* recorded = RecordedFrame();
    // Only the headless platform lets its screen be set; a replay in a window keeps the window's
    // size.
    if (recorded && display_->headless) {
        display_->headless->SetScreen(recorded->width, recorded->height, recorded->dpi);
    }
}

void GameSession::ReadInput() {
    engine::Platform& platform = *display_->platform;
    events_.clear();
    if (replay_) {
        // In a replay the journal takes the place of polling, and the recorded screen is set
        // before its size is read below.
        events_ = replay_->EventsAt(frame_);
        ReplayScreen();
    } else {
        platform.PollEvents(events_);
    }
    // The screen after polling: a resize arrives with the events.
    if (recorder_) {
        // Recorded before the bot's events are appended, so the journal holds what the platform
        // delivered and not what the bot did.
        recorder_->Record(
            {frameSeconds_, platform.ScreenWidth(), platform.ScreenHeight(), platform.Dpi()},
            events_);
    }
    events_.insert(events_.end(), botEvents_.begin(), botEvents_.end());
    botEvents_.clear();
    for (const engine::InputEvent& e : events_) {
        // Or-ed in, so a request stays set however many events follow it: Done reads the quit flag
        // before the next frame, and Render clears the screenshot flag.
        quitAsked_ |= e.kind == engine::InputEvent::Kind::Quit;
        keyShotAsked_ |= e.kind == engine::InputEvent::Kind::Screenshot;
    }
    // Comes last, once platform or journal events and bot events are together in one list.
    engine::Input::BeginFrame(events_, platform.ScreenHeight());
}

void GameSession::Render() {
    engine::Platform& platform = *display_->platform;
    display_->renderer->Render(platform.ScreenWidth(), platform.ScreenHeight());
    if (display_->ui) display_->ui->Render(platform.ScreenWidth(), platform.ScreenHeight());
    const double at = options_.screenshotAt.value_or(kDefaultScreenshotSecond);
    // The small margin absorbs rounding: 150 steps of 1/30 s can add up to just under 5.0, which
    // would put the picture off by a frame.
    if (!options_.screenshot.empty() && !screenshotTaken_ && engine::Time::Elapsed() + 1e-6 >= at) {
        // Set before writing, so a failed picture is not tried again on each later frame; the
        // failure is kept apart for Run's exit code.
        screenshotTaken_ = true;
        screenshotFailed_ = !WriteScreenshot(options_.screenshot);
    }
    if (keyShotAsked_) TakeKeyScreenshot();
    // Both kinds of screenshot come before the swap, because the back buffer's contents are
    // undefined after it.
    platform.SwapBuffers();
}

void GameSession::TakeKeyScreenshot() {
    keyShotAsked_ = false;
    const std::filesystem::path folder = engine::DataFolder::Path() / "screenshots";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Named by frame number, so two shots in one run get different files, while a later run that
    // reaches the same frame uses the same name.
    const std::filesystem::path file = folder / ("voxel-crew-" + std::to_string(frame_) + ".png");
    // The result is dropped on purpose of the exit code: only a failed --screenshot makes the run
    // fail. An error from creating the folder surfaces here too, as a picture that cannot be
    // written.
    WriteScreenshot(file);
}

bool GameSession::WriteScreenshot(const std::filesystem::path& file) {
    // The renderer logs why a picture could not be written; success is said here, once.
    if (!display_->renderer->Screenshot(file.string())) return false;
    out_ << "voxel-crew: screenshot written to " << file.string() << "\n";
    return true;
}

bool GameSession::Done(int64_t frames) const {
    if (quitAsked_ || (bot_ && bot_->Finished())) return true;
    // A replay with frame times ends where its recording did.
    if (ReplaysFrames() && !RecordedFrame()) return true;
    // A headless screenshot run ends once its picture is taken.
    if (options_.headless && screenshotTaken_) return true;
    // A negative count means no limit. Play asks before each frame, so a count of 0 plays none.
    return frames >= 0 && frame_ >= frames;
}

void GameSession::Play() {
    std::optional<double> seconds = options_.gameSeconds;
    // A headless screenshot run plays until its picture is taken, an autoplay run until its last
    // level, a replay until its journal's last frame.
    const bool openEnded = !options_.screenshot.empty() || options_.untilLevel || ReplaysFrames();
    if (!seconds && options_.headless && !openEnded) seconds = kDefaultHeadlessSeconds;
    // Rounds up to whole frames: 10 s gives 300, and 2.01 s gives 60.3 and so 61. Taking off 1e-9
    // first keeps a product that rounding left a hair above a whole number from costing an extra
    // frame.
    const int64_t frames = seconds ? static_cast<int64_t>(std::ceil(*seconds * 30.0 - 1e-9)) : -1;
    engine::Platform& platform = *display_->platform;
    double last = platform.Now();
    while (!Done(frames)) {
        // Read once per pass and carried over in last, so the measured time spans the whole
        // previous pass, waiting included.
        const double now = platform.Now();
        runtime_->Frame(FrameSeconds(now - last));
        last = now;
        // Raised only after the frame, so the hooks see the index of the frame they are in, and
        // Done then looks at the next one.
        ++frame_;
        if (display_->paced) platform.WaitForNextFrame(engine::Time::TargetFrameRate());
    }
}

void GameSession::Report(double wallSeconds) {
    char summary[160];
    std::snprintf(summary, sizeof summary, "voxel-crew: %lld frames, %.2f game s, %.2f wall s\n",
                  static_cast<long long>(engine::Time::FrameCount()), engine::Time::Elapsed(),
                  wallSeconds);
    out_ << summary;
}

int GameSession::Run() {
    if (const int code = Open(); code != kExitOk) return code;
    Wire();
    const auto start = std::chrono::steady_clock::now();
    Play();
    // Runs while the save, audio and display are still open, since Close releases them.
    runtime_->Quit();
    Report(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    // Must come before the checks below: dumpFailed_ is settled only when Close finishes the sound
    // dump.
    Close();
    if (!options_.screenshot.empty() && !screenshotTaken_) {
        err_ << "voxel-crew: the run ended before game second "
             << options_.screenshotAt.value_or(kDefaultScreenshotSecond)
             << "; no screenshot taken\n";
        return kExitFailure;
    }
    if (dumpFailed_) {
        err_ << "voxel-crew: --audio-dump: writing " << options_.audioDump.string() << " failed\n";
        return kExitFailure;
    }
    return screenshotFailed_ ? kExitFailure : kExitOk;
}

void GameSession::Close() {
    // The runtime goes first because its hooks use the physics, audio, store and display released
    // below.
    runtime_.reset();
    physics_.reset();
    engine::UiFonts::Unload();
    // Finished while audio_ still owns the device. Or-ing keeps an earlier failure, and clearing
    // the pointer afterwards stops a second Close from finishing the dump again.
    if (nullAudio_) dumpFailed_ |= !nullAudio_->FinishDump();
    nullAudio_ = nullptr;
    audio_.reset();
    if (mixer_) {
        engine::AudioMixer::SetCurrent(nullptr);
        mixer_.reset();
    }
    if (store_) {
        store_->Close();
        engine::KeyValueStore::SetCurrent(nullptr);
        store_.reset();
    }
    if (display_) {
        // Cleared before the platform is destroyed, so the global does not point at a dead object;
        // the mixer and store above follow the same rule.
        engine::Platform::SetCurrent(nullptr);
        display_.reset();
    }
}

}  // namespace app
