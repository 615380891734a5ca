// The balance run: the shipped scenes on a headless platform, the player bot, a sample every few seconds.
#include "tools/balance/balance_run.h"

#include <atomic>
#include <memory>

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/headless_platform.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/memory_store.h"
#include "engine/time/time.h"
#include "game/autoplay/player_bot.h"
#include "game/economy/currency_manager.h"
#include "game/economy/pello_upgrade_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/remote_config_manager.h"
#include "game/minions/minion_file.h"
#include "game/minions/minion_manager.h"
#include "game/scenes/game_scenes.h"

namespace balance {

namespace {

using UpgradeType = PelloUpgrade::UpgradeType;

// Plays the game without a screen for one seed and records what the bot does. Play sets up
// process-wide services, PlayFrames loads the content, boots the scenes and steps frames until the
// bot finishes or game time runs out, and Recorder turns the bot's events into rows. Samples are
// taken from the managers between frames. Because those services are global, runs in one process
// must follow one another, and each must put the services back before its local objects die.
bool LoadContent(const std::filesystem::path& assets, GameContent& content, std::string& error) {
    auto levels = LevelFile::LoadList(assets / "levels", error);
    if (!levels) return false;
    auto economy = EconomyContent::Load(assets / "data", error);
    if (!economy) return false;
    auto minions = MinionFile::Load(assets / "data" / "minions.json", error);
    if (!minions) return false;
    // Moved over only after all three loads worked, so a failure leaves content as it was.
    content.levels = std::move(*levels);
    content.economy = std::move(*economy);
    content.minions = std::move(*minions);
    return true;
}

std::filesystem::path FreshDataFolder() {
    // The process id separates programs running at once, the counter separates runs within one
    // program. Only the path is made here, not the folder.
    static std::atomic<int> counter{0};
    return std::filesystem::temp_directory_path() /
           ("vc-balance-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
}

// A manager that does not exist at this moment leaves its part of the sample at the default, so a
// sample can be taken between scenes too.
Sample TakeSample(double time, int level) {
    Sample sample;
    sample.time = time;
    sample.level = level;
    if (CurrencyManager::HasInstance()) sample.money = CurrencyManager::GetAmount(CurrencyType::Money);
    if (PelloUpgradeManager::HasInstance()) {
        for (int t = 0; t < kUpgradeCount; ++t) {
            if (PelloUpgradeManager::GetUpgrade(static_cast<UpgradeType>(t))) {
                sample.upgradeLevel[t] = PelloUpgradeManager::GetLevel(static_cast<UpgradeType>(t));
            }
        }
    }
    if (MinionManager::HasInstance()) sample.crew = MinionManager::Instance()->CurrentMinionCount();
    return sample;
}

// Follows the bot through the game: purchases as they happen, a row per finished level.
class Recorder {
public:
    // Keeps a reference, so the result must outlive the recorder.
    explicit Recorder(RunResult& result) : result_(result) {}

    void OnPurchase(UpgradeType type, int level) {
        const double now = engine::Time::Elapsed();
        result_.purchases.push_back({now, level, static_cast<int>(type)});
        LevelRow& row = Current(level);
        ++row.bought[static_cast<int>(type)];
        // Only the level's first merge sets the time; a negative value marks that none has
        // happened yet. The time counts from the level's start, not the run's.
        if (type == UpgradeType::Merge && row.firstMerge < 0.0) row.firstMerge = now - levelStart_;
    }

    // Completes the row that purchases have been filling. The report must carry the same level
    // number as those purchases, or Current would start a fresh row and their counts would be
    // lost.
    void OnLevel(const LevelReport& report) {
        LevelRow& row = Current(report.level);
        row.gameSeconds = report.gameSeconds;
        row.money = report.money;
        row.crew = report.crew;
        // Only the income and speed levels are taken from this sample; money and crew come from
        // the bot's report.
        const Sample now = TakeSample(engine::Time::Elapsed(), report.level);
        row.incomeLevel = now.upgradeLevel[static_cast<int>(UpgradeType::Income)];
        row.speedLevel = now.upgradeLevel[static_cast<int>(UpgradeType::Speed)];
        result_.levels.push_back(row);
        pending_ = LevelRow{};
    }

    // A level starts, as the bot counts it, on the first frame of its game scene.
    void OnFrame() {
        // A different GameManager from the remembered one marks a new game scene. On later frames
        // of the same scene this returns early, so the start time stays put.
        if (!GameManager::HasInstance() || game_.Get() == GameManager::Instance()) return;
        game_ = GameManager::Instance();
        levelStart_ = engine::Time::Elapsed();
    }

private:
    LevelRow& Current(int level) {
        // Asking for another level number discards the unfinished row. After level 2 is stored,
        // the first purchase in level 3 finds an empty row and numbers it 3.
        if (pending_.level != level) {
            pending_ = LevelRow{};
            pending_.level = level;
        }
        return pending_;
    }

    RunResult& result_;
    LevelRow pending_;
    engine::Ref<GameManager> game_;
    double levelStart_ = 0.0;
};

// Expects the data folder, store and platform to be in place already. If content cannot be loaded
// it only sets contentError, and no frame is played.
void PlayFrames(const RunSetup& setup, int levels, RunResult& result, engine::HeadlessPlatform& platform) {
    GameContent content;
    std::string error;
    if (!LoadContent(setup.assets, content, error)) {
        result.contentError = error;
        return;
    }
    // Destroyed in this order, as the app does: colliders leave the physics while scenes unload.
    auto runtime = std::make_unique<engine::Runtime>();
    auto physics = std::make_unique<engine::PhysicsWorld>();
    // Seeded before the scenes boot, so random draws made while they start already follow the
    // run's seed.
    engine::Random::Seed(setup.seed);
    // The hooks hold references to platform and physics, so both must live as long as the runtime
    // can call them.
    runtime->AddHook(engine::Runtime::Phase::Input, [&] {
        std::vector<engine::InputEvent> events;
        platform.PollEvents(events);
        engine::Input::BeginFrame(events, platform.ScreenHeight());
    });
    runtime->AddHook(engine::Runtime::Phase::FixedStep, [&] { physics->Step(engine::Time::FixedDeltaTime()); });
    GameScenes::Register(runtime->world().Scenes(), std::move(content));
    GameScenes::Boot(runtime->world().Scenes());
    Recorder recorder(result);
    PlayerBot* bot = PlayerBot::Create(levels, nullptr);
    bot->onLevelReport = [&](const LevelReport& report) { recorder.OnLevel(report); };
    // The level in play is one more than those finished: with none finished, purchases count for
    // level 1.
    const auto playing = [bot] { return bot->LevelsFinished() + 1; };
    const auto subscription =
        PelloUpgradeManager::OnUpgrade.Subscribe([&](UpgradeType type) { recorder.OnPurchase(type, playing()); });
    const double start = engine::Time::Elapsed();
    double nextSample = start;
    // The limit is in game seconds, not real time, and ends a run whose bot gets stuck.
    while (!bot->Finished() && engine::Time::Elapsed() - start < setup.maxGameSeconds) {
        runtime->Frame(platform.FixedFrameStep());
        platform.WaitForNextFrame(30);
        // Runs after the frame, so a game scene that appeared during it is noticed at once.
        recorder.OnFrame();
        if (engine::Time::Elapsed() >= nextSample) {
            result.samples.push_back(TakeSample(engine::Time::Elapsed() - start, playing()));
            // Moves on from the planned time, not the actual one, so lateness does not add up.
            // With a start of 0 and a step of 5, a sample taken at 5.02 is followed by one due at
            // 10.
            nextSample += setup.sampleEvery;
        }
    }
    // The event is static and outlives this function, while the callback refers to the local
    // recorder and bot.
    PelloUpgradeManager::OnUpgrade.Unsubscribe(subscription);
    // The bot and the clock are read for the last time before the runtime is shut down.
    result.finished = bot->Finished();
    result.gameSeconds = engine::Time::Elapsed() - start;
    runtime->Quit();
    runtime.reset();
    physics.reset();
}

// A positive setting wins; otherwise all levels in the list are played. An unreadable list gives 0
// and sets contentError, and Play then returns before touching any global state.
int LevelsToPlay(const RunSetup& setup, RunResult& result) {
    if (setup.levels > 0) return setup.levels;
    std::string error;
    auto list = LevelFile::LoadList(setup.assets / "levels", error);
    if (!list) result.contentError = error;
    return list ? static_cast<int>(list->levels.size()) : 0;
}

}  // namespace

int LevelRow::Purchases() const {
    int total = 0;
    for (int count : bought) total += count;
    return total;
}

RunResult Play(const RunSetup& setup) {
    RunResult result;
    result.seed = setup.seed;
    const int levels = LevelsToPlay(setup, result);
    if (levels <= 0) return result;
    const std::filesystem::path dataDir = FreshDataFolder();
    // These services must be set before PlayFrames, since the game reaches them through global
    // pointers and paths.
    engine::DataFolder::SetPath(dataDir);
    engine::MemoryStore store;
    engine::KeyValueStore::SetCurrent(&store);
    engine::HeadlessPlatform platform(1080, 1920, 400.0f);
    engine::Platform::SetCurrent(&platform);
    engine::Input::Reset();
    RemoteConfigManager::remoteConfigService.reset();
    {
        engine::LogCapture log;
        PlayFrames(setup, levels, result, platform);
        // Read after PlayFrames returns, so errors logged while the scenes unload are included.
        for (const engine::LogLine& line : log.Lines()) {
            if (line.level == engine::LogLevel::Error) result.errors.push_back(line.text);
        }
    }
    // The time scale is global; without this a speed left by the game would carry over into the
    // next run.
    engine::Time::SetTimeScale(1.0f);
    // Platform and store are locals of this function, so the global pointers to them must be
    // cleared before it returns.
    engine::Platform::SetCurrent(nullptr);
    engine::KeyValueStore::SetCurrent(nullptr);
    std::error_code ec;
    // A folder that cannot be removed does not spoil the run: the error code is taken and ignored.
    std::filesystem::remove_all(dataDir, ec);
    engine::DataFolder::SetPath({});
    return result;
}

}  // namespace balance
