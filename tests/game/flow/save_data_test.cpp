// Saved progress: first-start defaults, the keys, the stored forms of each kind, hostile levels.
#include <climits>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/storage/memory_store.h"
#include "game/flow/save_data.h"

namespace {

// Reads and writes progress through the static functions of SaveData and checks the raw values in
// a memory store. SetUp makes that store the current one, so a value can be seen from both sides:
// through its getter, and by key and kind in the store. TearDown clears the pointer because the
// store is destroyed with the fixture. Each test gets a new fixture and so begins with an empty
// store.
class SaveDataTest : public ::testing::Test {
protected:
    void SetUp() override { engine::KeyValueStore::SetCurrent(&store); }
    void TearDown() override { engine::KeyValueStore::SetCurrent(nullptr); }
    engine::MemoryStore store;
};

// Ties a key in the store to the getter and setter that use it. The last field is what the getter
// returns while the key is absent.
struct FlagCase {
    const char* key;
    bool (*get)();
    void (*set)(bool);
    bool fresh;
};

// TimeScaleChangeable is the only row that starts true, so it catches a getter that treats a
// missing key as 0.
const FlagCase kFlags[] = {
    {"TutorialCompleted", SaveData::TutorialCompleted, SaveData::SetTutorialCompleted, false},
    {"TutorialMinionAddingCompleted", SaveData::TutorialMinionAddingCompleted,
     SaveData::SetTutorialMinionAddingCompleted, false},
    {"TutorialMergeAvailable", SaveData::TutorialMergeAvailable, SaveData::SetTutorialMergeAvailable, false},
    {"TutorialTapTapAvailable", SaveData::TutorialTapTapAvailable, SaveData::SetTutorialTapTapAvailable, false},
    {"TutorialTapTapCompleted", SaveData::TutorialTapTapCompleted, SaveData::SetTutorialTapTapCompleted, false},
    {"TimeScaleChangeable", SaveData::TimeScaleChangeable, SaveData::SetTimeScaleChangeable, true},
};

}  // namespace

TEST_F(SaveDataTest, AnEmptyStoreReadsAsAFirstStart) {
    EXPECT_EQ(SaveData::CurrentLevel(), 0);
    EXPECT_EQ(SaveData::CurrentModelRatio(), 0.0f);
    EXPECT_EQ(SaveData::CurrentModelId(), 0);
    for (const FlagCase& flag : kFlags) EXPECT_EQ(flag.get(), flag.fresh) << flag.key;
    // Reading writes nothing.
    EXPECT_FALSE(store.HasKey("CurrentLevel"));
    EXPECT_FALSE(store.HasKey("TimeScaleChangeable"));
}

TEST_F(SaveDataTest, FlagsAreStoredAsOneOrZeroUnderTheirKeys) {
    for (const FlagCase& flag : kFlags) {
        // The opposite of the default is written first, so a setter that stores nothing cannot
        // pass. Writing the default back afterwards shows that it is stored too, and that the key
        // is not simply removed.
        flag.set(!flag.fresh);
        EXPECT_EQ(flag.get(), !flag.fresh) << flag.key;
        EXPECT_EQ(store.KindOf(flag.key), engine::ValueKind::Int) << flag.key;
        // The fallback of -1 is neither of the stored forms, so a missing key cannot be taken for
        // a 0.
        EXPECT_EQ(store.GetInt(flag.key, -1), flag.fresh ? 0 : 1) << flag.key;
        flag.set(flag.fresh);
        EXPECT_EQ(store.GetInt(flag.key, -1), flag.fresh ? 1 : 0) << flag.key;
    }
}

TEST_F(SaveDataTest, NumbersKeepTheirKindsAndThe32BitRatio) {
    SaveData::SetCurrentLevel(7);
    SaveData::SetCurrentModelId(2);
    // 13/22 has no exact binary form, so the equality check below holds only if the very same
    // 32-bit float comes back; a shortened decimal text would change it.
    SaveData::SetCurrentModelRatio(13.0f / 22.0f);
    EXPECT_EQ(store.GetInt("CurrentLevel"), 7);
    EXPECT_EQ(store.GetInt("CurrentModelId"), 2);
    EXPECT_EQ(store.KindOf("CurrentModelRatio"), engine::ValueKind::Float);
    EXPECT_EQ(SaveData::CurrentModelRatio(), 13.0f / 22.0f);
    EXPECT_EQ(SaveData::CurrentLevel(), 7);
    EXPECT_EQ(SaveData::CurrentModelId(), 2);
}

TEST_F(SaveDataTest, AHostileLevelIsReplacedOnceAndTheOtherKeysKept) {
    // Too large a level is lowered to 2147483646, which leaves room to add one within an int, and
    // a negative one is raised to 0. A text gives 0 even when it reads as a number, like the 4
    // here.
    const struct {
        const char* name;
        void (*save)(engine::KeyValueStore&);
        int kept;
        const char* line;
    } cases[] = {
        {"the last int", [](engine::KeyValueStore& s) { s.SetInt("CurrentLevel", INT_MAX); }, SaveData::kMaxLevel,
         "Saved CurrentLevel is 2147483647, outside 0..2147483646; using 2147483646 instead"},
        {"the first int", [](engine::KeyValueStore& s) { s.SetInt("CurrentLevel", INT_MIN); }, 0,
         "Saved CurrentLevel is -2147483648, outside 0..2147483646; using 0 instead"},
        {"negative", [](engine::KeyValueStore& s) { s.SetInt("CurrentLevel", -1); }, 0,
         "Saved CurrentLevel is -1, outside 0..2147483646; using 0 instead"},
        {"a text", [](engine::KeyValueStore& s) { s.SetString("CurrentLevel", "4"); }, 0,
         "Preference CurrentLevel holds a text where an int is kept; using 0 instead"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store.DeleteAll();
        SaveData::SetTutorialCompleted(true);
        SaveData::SetCurrentModelRatio(0.5f);
        c.save(store);
        // The capture starts after the writes, so it holds only what the two reads below log.
        engine::LogCapture log;
        EXPECT_EQ(SaveData::CurrentLevel(), c.kept);
        // The first read writes the replacement into the store, so this one finds a valid level
        // and logs nothing. That is why exactly one line is expected.
        EXPECT_EQ(SaveData::CurrentLevel(), c.kept);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.line)) << log.Lines()[0].text;
        // A result of -7 would mean that the bad key had been deleted instead of overwritten.
        EXPECT_EQ(store.GetInt("CurrentLevel", -7), c.kept);
        EXPECT_TRUE(SaveData::TutorialCompleted());
        EXPECT_EQ(SaveData::CurrentModelRatio(), 0.5f);
    }
}
