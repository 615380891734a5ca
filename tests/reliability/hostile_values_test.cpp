// Saves holding values the game never writes: each run must end on its own, clean and in time,
// and leave the save's other keys in place.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>

#include "engine/storage/sqlite/sqlite_store.h"
#include "tests/app/test_assets.h"
#include "tests/engine/storage/storage_test_tools.h"
#include "tests/reliability/game_process.h"
#include "tests/reliability/save_file.h"

namespace {

using Value = engine::KeyValueStore::Value;

struct SavedValue {
    const char* key;
    Value value;
};

// A player part way into the second level; each case puts its hostile value over one of these.
const SavedValue kMidGame[] = {
    {"CurrentLevel", 1},        {"CurrentModelRatio", 0.25f}, {"CurrencyMoney", std::string("1500")},
    {"Income", 3},              {"Speed", 2},                 {"minionLevel0", 3},
    {"minionLevel1", 1},        {"TutorialCompleted", 1},
};

struct HostileCase {
    const char* name;
    SavedValue hostile;
};

// gtest names the case in a failure instead of dumping its bytes.
void PrintTo(const HostileCase& hostileCase, std::ostream* out) { *out << hostileCase.name; }

const HostileCase kCases[] = {
    {"MoneyNotANumber", {"CurrencyMoney", std::string("nan")}},
    {"MoneyMinusInfinity", {"CurrencyMoney", std::string("-inf")}},
    {"MoneyInfinity", {"CurrencyMoney", std::string("inf")}},
    {"MoneyNegative", {"CurrencyMoney", std::string("-5")}},
    {"MoneyAsInt", {"CurrencyMoney", 5}},
    {"IncomeLevelMax", {"Income", INT32_MAX}},
    {"IncomeLevelMin", {"Income", INT32_MIN}},
    {"IncomeLevelAsText", {"Income", std::string("abc")}},
    {"SpeedLevelMax", {"Speed", INT32_MAX}},
    {"SpeedLevelMin", {"Speed", INT32_MIN}},
    {"HundredThousandMinions", {"minionLevel0", 100000}},
    {"MinionCountMax", {"minionLevel0", INT32_MAX}},
    {"LevelMax", {"CurrentLevel", INT32_MAX}},
};

void Write(engine::KeyValueStore& store, const SavedValue& saved) {
    std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, int32_t>) store.SetInt(saved.key, value);
            if constexpr (std::is_same_v<T, float>) store.SetFloat(saved.key, value);
            if constexpr (std::is_same_v<T, std::string>) store.SetString(saved.key, value);
        },
        saved.value);
}

// The save is written through the game's own store, so its layout and version are the real ones.
void WriteSave(const std::filesystem::path& data, const SavedValue& hostile) {
    std::string error;
    auto store = engine::SqliteStore::Open(data, &error);
    ASSERT_NE(store, nullptr) << error;
    for (const SavedValue& saved : kMidGame) Write(*store, saved);
    Write(*store, hostile);
    store->Commit();
}

class HostileValue : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileValue, TheGamePlaysOnAndKeepsTheOtherKeys) {
    const SavedValue& hostile = GetParam().hostile;
    TestAssets assets;
    storage_test::TempFolder folder;
    const std::filesystem::path data = folder / "data";
    ASSERT_NO_FATAL_FAILURE(WriteSave(data, hostile));

    reliability::GameProcess game(
        {"--headless", "--autoplay", "--data-dir", data.string(), "--game-seconds", "30"},
        folder.Path());
    ASSERT_TRUE(game.Started());
    const auto end = game.WaitFor(std::chrono::seconds(60));
    ASSERT_TRUE(end) << "still running after 60 s; it is killed";
    ASSERT_EQ(end->exitCode, 0) << end->Describe() << "\n" << game.Errors();

    const std::filesystem::path save = data / engine::SqliteStore::kFileName;
    ASSERT_EQ(reliability::IntegrityCheck(save), "ok");
    std::string error;
    const auto rows = reliability::ReadSave(save, &error);
    ASSERT_TRUE(error.empty()) << error;
    for (const SavedValue& saved : kMidGame) {
        if (std::string(saved.key) == hostile.key) continue;
        EXPECT_TRUE(rows.contains(saved.key)) << saved.key;
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, HostileValue, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
