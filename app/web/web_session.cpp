// The browser run: open the store, canvas and content, wire the frame's phases, loop.
#include "app/web/web_session.h"

#include <chrono>

#include "engine/audio/null_audio_device.h"
#include "engine/audio/openal/openal_device.h"
#include "engine/core/culture.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/web/local_storage.h"
#include "engine/time/time.h"
#include "engine/ui/ui_fonts.h"
#include "engine/ui/ui_raycaster.h"
#include "game/bonus/bonus_model_file.h"
#include "game/camera_input/input_manager.h"
#include "game/economy/economy_content.h"
#include "game/framework/storage/base64.h"
#include "game/minions/minion_file.h"
#include "game/scenes/game_scenes.h"
#include "tools/level_builder/level_builder.h"

namespace app {

namespace {
constexpr const char* kVersionText = "v0.1";
// Only read once a model is found: LoadOwnModel returns on a missing kOwnModelKey before it looks
// here, so a name left without a model has no effect.
constexpr const char* kOwnNameKey = "voxel-crew.own-model-name";
}  // namespace

// Wire hands out pointers and hooks into what Open created, so it runs only after Open has fully
// succeeded. On failure the reason is logged and main turns the false into exit code 1.
bool WebSession::Start() {
    std::string error;
    if (!Open(error)) {
        engine::Log::Error("voxel-crew: " + error);
        return false;
    }
    Wire();
    // The callback keeps this session's address and is called after Start has returned, so the
    // session has to outlive the loop; main.cpp holds it in a static for that reason.
    platform_->RunLoop(engine::Time::TargetFrameRate(), [this](double seconds) { Frame(seconds); });
    return true;
}

// Stops at the first step that fails, with that step's reason in error. The store and platform are
// registered as current by raw pointer while this session keeps ownership, so neither may be
// replaced while the game runs.
bool WebSession::Open(std::string& error) {
    // The analytics log and journals go to the page's memory file system.
    engine::DataFolder::SetPath("/data");
    store_ = engine::LocalStorage::OpenStore(kSaveKey);
    engine::KeyValueStore::SetCurrent(store_.get());
    platform_ = engine::WebPlatform::Create("#canvas", error);
    if (!platform_) return false;
    engine::Platform::SetCurrent(platform_.get());
    // Errors are looked for every few seconds: each look waits for the page's GPU process.
    engine::GlRenderer::Options options;
    options.gles = true;
    options.errorCheckEvery = 300;
    renderer_ = engine::GlRenderer::Create(&engine::WebPlatform::GlProcAddress, options, error);
    if (!renderer_) return false;
    ui_ = engine::UiGlRenderer::Create(&engine::WebPlatform::GlProcAddress, true, error);
    if (!ui_) return false;
    OpenAudio();
    return LoadContent(error);
}

// The mix goes to the page's Web Audio through emscripten's OpenAL; without it the game is silent.
void WebSession::OpenAudio() {
    // The groups are added before the mixer becomes current, so whoever looks it up finds them
    // already there.
    mixer_ = std::make_unique<engine::AudioMixer>();
    AudioBank::AddGroups(*mixer_);
    engine::AudioMixer::SetCurrent(mixer_.get());
    // A local error, not Open's: a missing sound device is logged as information and does not stop
    // the game. Either way audio_ ends up non-null, which the end-of-frame hook relies on when it
    // calls Update unchecked.
    std::string error;
    audio_ = engine::OpenAlDevice::Open(*mixer_, error);
    if (audio_) return;
    engine::Log::Info("voxel-crew: " + error + "; playing without sound");
    audio_ = std::make_unique<engine::NullAudioDevice>(*mixer_);
}

// Each loader runs only when the one before it gave a value, so the first failure skips the rest
// and its text stays in error. An empty audio therefore stands for a failure anywhere in the
// chain.
bool WebSession::LoadContent(std::string& error) {
    const std::filesystem::path assets(kAssets);
    auto levels = LevelFile::LoadList(assets / "levels", error);
    auto minions = levels ? MinionFile::Load(assets / "data" / "minions.json", error) : std::nullopt;
    auto economy = minions ? EconomyContent::Load(assets / "data", error) : std::nullopt;
    auto bonus = economy ? BonusModelFile::LoadAll(assets / BonusModelFile::kFolder, levels->bonusModels, error)
                         : std::nullopt;
    auto audio = bonus ? AudioBank::Load(assets / "data", error) : std::nullopt;
    if (!audio || !engine::UiFonts::Load(kFonts, error)) return false;
    // Nothing is moved into content_ until every load has succeeded. The bonus models were loaded
    // from the list inside levels, so levels could not be moved out any earlier.
    content_.levels = std::move(*levels);
    content_.bonusModels = std::move(*bonus);
    content_.audio = std::move(*audio);
    content_.economy = std::move(*economy);
    content_.minions = std::move(*minions);
    content_.versionText = kVersionText;
    LoadOwnModel();
    return true;
}

// A model kept by an earlier visit is played until it is built.
void WebSession::LoadOwnModel() {
    const std::optional<std::string> kept = engine::LocalStorage::Read(kOwnModelKey);
    if (!kept) return;
    const std::string name = engine::LocalStorage::Read(kOwnNameKey).value_or("own.vox");
    const std::optional<std::vector<uint8_t>> bytes = Pello::Data::Base64::Decode(*kept);
    std::string error;
    // When the Base64 does not decode, FromModel is not called and error stays empty; the log line
    // below uses that to tell the two failures apart.
    std::optional<LevelData> level =
        bytes ? levelgen::LevelBuilder::FromModel(*bytes, name, error) : std::nullopt;
    if (!level) {
        engine::Log::Error("voxel-crew: the kept model cannot be played (" + (error.empty() ? "not Base64" : error) +
                           "); it is dropped");
        // Dropped so that the next visit starts on the shipped levels instead of failing on the
        // same bytes again.
        engine::LocalStorage::Remove(kOwnModelKey);
        engine::LocalStorage::Remove(kOwnNameKey);
        return;
    }
    ownModelName_ = name;
    content_.ownLevel = std::make_shared<const LevelData>(std::move(*level));
    // Called once the level is built: both keys go, so a reload no longer brings the model back,
    // and State reports ownBuilding as null from then on. It captures this and travels with
    // content_ into the scenes.
    content_.ownLevelBuilt = [this] {
        engine::LocalStorage::Remove(kOwnModelKey);
        engine::LocalStorage::Remove(kOwnNameKey);
        ownModelName_.reset();
    };
}

// Building the level is the check itself; the result is thrown away, because the reloaded page
// builds it again from the kept bytes in LoadOwnModel.
std::string WebSession::KeepOwnModel(const std::vector<uint8_t>& bytes, const std::string& name) {
    std::string error;
    if (!levelgen::LevelBuilder::FromModel(bytes, name, error)) return error;
    // localStorage holds text, so the bytes are kept as Base64, which takes a third more room:
    // 300,000 bytes become 400,000 characters. The name is written only if the model fitted.
    if (!engine::LocalStorage::Write(kOwnModelKey, Pello::Data::Base64::Encode(bytes)) ||
        !engine::LocalStorage::Write(kOwnNameKey, name)) {
        engine::LocalStorage::Remove(kOwnModelKey);
        return name + ": the browser has no room to keep it";
    }
    // The page reloads to play it; what this frame changed goes first.
    store_->Commit();
    return {};
}

void WebSession::Wire() {
    runtime_ = std::make_unique<engine::Runtime>();
    // The low bit is forced on so the seed cannot be zero: a Now() of 2.5 gives 2500, then 2501.
    engine::Random::Seed(static_cast<uint32_t>(platform_->Now() * 1000.0) | 1u);
    engine::Culture::SetCurrent(engine::WebPlatform::Language());
    physics_ = std::make_unique<engine::PhysicsWorld>();
    runtime_->AddHook(engine::Runtime::Phase::Input, [this] { ReadInput(); });
    runtime_->AddHook(engine::Runtime::Phase::FixedStep,
                      [this] { physics_->Step(engine::Time::FixedDeltaTime()); });
    runtime_->AddHook(engine::Runtime::Phase::Render, [this] { Render(); });
    runtime_->AddHook(engine::Runtime::Phase::EndOfFrame, [this] { audio_->Update(frameSeconds_); });
    // Commits once a frame and logs a save problem only on the frame it appears. With a problem on
    // frames 10 to 50 there is one message, at 10; the flag clears at 51, so a new problem at 60
    // is logged again.
    runtime_->AddHook(engine::Runtime::Phase::EndOfFrame, [this] {
        store_->Commit();
        const std::optional<std::string> problem = store_->SaveProblem();
        if (problem && !saveProblemTold_) engine::Log::Error("voxel-crew: " + *problem);
        saveProblemTold_ = problem.has_value();
    });
    // A hidden page may never come back: what is in memory goes to the store now.
    platform_->SetOnHidden([this] { store_->Flush(); });
    InputManager::SetOverInterfaceTest(&engine::UiRaycaster::IsOverInterface);
    // content_ is moved away here, so it must be complete by now and holds nothing to rely on
    // afterwards.
    GameScenes::Register(runtime_->world().Scenes(), std::move(content_));
    GameScenes::BootWithLogo(runtime_->world().Scenes());
}

void WebSession::ReadInput() {
    // The vector is reused from frame to frame, so the last frame's events are cleared before new
    // ones are polled.
    events_.clear();
    platform_->PollEvents(events_);
    engine::Input::BeginFrame(events_, platform_->ScreenHeight());
}

void WebSession::Render() {
    // The scene is drawn first and the interface second, so that the interface lies on top.
    renderer_->Render(platform_->ScreenWidth(), platform_->ScreenHeight());
    ui_->Render(platform_->ScreenWidth(), platform_->ScreenHeight());
}

void WebSession::Frame(double seconds) {
    const auto start = std::chrono::steady_clock::now();
    // Set before the runtime's frame, because the audio hook inside it reads this value.
    frameSeconds_ = seconds;
    runtime_->Frame(seconds);
    // Time spent working inside the frame, not the gap between frames, which is seconds.
    frameWorkMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace app
