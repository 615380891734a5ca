// One bot-played game on a headless platform, a memory save and a fresh data folder.
#include "autoplay_run.h"

#include <atomic>
#include <filesystem>
#include <memory>

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/headless_platform.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/key_value_store.h"
#include "engine/time/time.h"
#include "game/autoplay/player_bot.h"
#include "game/bonus/bonus_model_file.h"
#include "game/economy/offline_earnings.h"
#include "game/flow/remote_config_manager.h"
#include "game/minions/minion_file.h"
#include "game/scenes/game_scenes.h"

namespace {

// Keeps every write as text so two runs' saves compare as a whole.
class SnapshotStore final : public engine::KeyValueStore {
public:
    // Holds the last value written under each key, in key order, so two maps compare equal
    // whatever order the keys were written in.
    std::map<std::string, std::string> written;

protected:
    bool OnSet(const std::string& key, const Value& value) override {
        // A value holds one type at a time, so at most one of these lines applies. The type goes
        // in front so that text "1" and the number 1 do not compare equal; a float of 0.5 is kept
        // as "float 0.500000".
        if (const auto* text = std::get_if<std::string>(&value)) written[key] = "text " + *text;
        if (const auto* number = std::get_if<int32_t>(&value)) written[key] = "int " + std::to_string(*number);
        if (const auto* real = std::get_if<float>(&value)) written[key] = "float " + std::to_string(*real);
        return true;
    }
    // Deletions are mirrored too, so the map shows what the save holds at the end and not
    // everything it once held.
    void OnDelete(const std::string& key) override { written.erase(key); }
    void OnDeleteAll() override { written.clear(); }
};

GameContent TestLevelsContent(std::vector<std::string>& errors, int bonusEvery) {
    const std::filesystem::path assets = std::filesystem::path(VC_SOURCE_DIR) / "assets";
    GameContent content;
    std::string error;
    // The two small test levels: parsing the shipped ones would cost seconds a run.
    const std::filesystem::path testLevels = std::filesystem::path(VC_SOURCE_DIR) / "tests" / "fixtures" / "levels";
    // A piece that fails to load keeps its default value and the run goes on; the failure reaches
    // the caller through errors.
    if (auto levels = LevelFile::LoadList(testLevels, error)) content.levels = std::move(*levels);
    if (auto economy = EconomyContent::Load(assets / "data", error)) content.economy = std::move(*economy);
    if (auto minions = MinionFile::Load(assets / "data" / "minions.json", error)) content.minions = std::move(*minions);
    // With 0 the level list keeps its own bonus setting and no model is read.
    if (bonusEvery > 0) {
        content.levels.bonusEvery = bonusEvery;
        if (auto girl = BonusModelFile::Load(assets / BonusModelFile::kFolder / "girl.vox", error)) {
            content.bonusModels.push_back(std::move(*girl));
        }
    }
    if (!error.empty()) errors.push_back(error);
    return content;
}

std::filesystem::path FreshDataFolder() {
    static std::atomic<int> counter{0};
    // The process id separates test programs running side by side, and the counter separates runs
    // within one: the first ends in "-0", the next in "-1". The folder is not created here.
    return std::filesystem::temp_directory_path() /
           ("vc-autoplay-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
}

}  // namespace

AutoplayRun AutoplayRun::Play(uint32_t seed, int untilLevel, int64_t maxFrames, int bonusEvery) {
    AutoplayRun run;
    const std::filesystem::path dataDir = FreshDataFolder();
    engine::DataFolder::SetPath(dataDir);
    SnapshotStore store;
    // The store and the platform live on this function's stack while globals point at them, so
    // both pointers are cleared before returning.
    engine::KeyValueStore::SetCurrent(&store);
    engine::HeadlessPlatform platform(1080, 1920, 400.0f);
    engine::Platform::SetCurrent(&platform);
    // Input is global and would otherwise carry touches over from an earlier run in the same
    // process.
    engine::Input::Reset();
    RemoteConfigManager::remoteConfigService.reset();
    // Saves compare whole between runs: the time seen comes from a clock that stands still.
    OfflineEarnings::Clock = [] { return 1.8e9; };
    {
        // Declared before the runtime and physics so that it also catches what they log while
        // being torn down.
        engine::LogCapture log;
        // Destroyed in this order, as the app does: colliders leave the physics while scenes unload.
        auto runtime = std::make_unique<engine::Runtime>();
        auto physics = std::make_unique<engine::PhysicsWorld>();
        // Seeded before the scenes are registered and booted, so whatever they draw at start-up
        // comes from this seed.
        engine::Random::Seed(seed);
        // The hooks hold references to locals of this function, which is fine because the runtime
        // is destroyed before any of them.
        runtime->AddHook(engine::Runtime::Phase::Input, [&] {
            std::vector<engine::InputEvent> events;
            platform.PollEvents(events);
            engine::Input::BeginFrame(events, platform.ScreenHeight());
        });
        runtime->AddHook(engine::Runtime::Phase::FixedStep, [&] { physics->Step(engine::Time::FixedDeltaTime()); });
        GameScenes::Register(runtime->world().Scenes(), TestLevelsContent(run.errors, bonusEvery));
        GameScenes::Boot(runtime->world().Scenes());
        PlayerBot* bot = PlayerBot::Create(untilLevel, [&](const std::string& line) { run.lines.push_back(line); });
        // The frame limit ends a run in which the bot gets stuck; finished then stays false and
        // tells the caller so.
        while (!bot->Finished() && run.frames < maxFrames) {
            // Each frame advances by the platform's fixed step, so game time does not depend on
            // how fast the machine is.
            runtime->Frame(platform.FixedFrameStep());
            platform.WaitForNextFrame(30);
            ++run.frames;
        }
        // Read while the world still stands, since bot is a plain pointer that this function does
        // not own.
        run.finished = bot->Finished();
        run.gameSeconds = engine::Time::Elapsed();
        runtime->Quit();
        runtime.reset();
        physics.reset();
        // Gathered after teardown, so errors logged while scenes unload also count against the
        // run.
        for (const engine::LogLine& line : log.Lines()) {
            if (line.level == engine::LogLevel::Error) run.errors.push_back(line.text);
        }
    }
    OfflineEarnings::Clock = nullptr;
    // The game may have left time slowed or stopped, and the scale is global, so it is put back
    // for the next run.
    engine::Time::SetTimeScale(1.0f);
    engine::Platform::SetCurrent(nullptr);
    engine::KeyValueStore::SetCurrent(nullptr);
    // Copied after Quit, so anything saved on the way out is included.
    run.save = store.written;
    std::error_code ec;
    // The error_code form does not throw, so a folder that is missing or cannot be removed does
    // not spoil the run's result.
    std::filesystem::remove_all(dataDir, ec);
    engine::DataFolder::SetPath({});
    return run;
}
