// Saved progress: first-start defaults, the keys, and the stored forms of each kind.
#include <gtest/gtest.h>

#include "engine/storage/memory_store.h"
#include "game/flow/save_data.h"

namespace {

class SaveDataTest : public ::testing::Test {
protected:
    void SetUp() override { engine::KeyValueStore::SetCurrent(&store); }
    void TearDown() override { engine::KeyValueStore::SetCurrent(nullptr); }
    engine::MemoryStore store;
};

struct FlagCase {
    const char* key;
    bool (*get)();
    void (*set)(bool);
    bool fresh;
};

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
        flag.set(!flag.fresh);
        EXPECT_EQ(flag.get(), !flag.fresh) << flag.key;
        EXPECT_EQ(store.KindOf(flag.key), engine::ValueKind::Int) << flag.key;
        EXPECT_EQ(store.GetInt(flag.key, -1), flag.fresh ? 0 : 1) << flag.key;
        flag.set(flag.fresh);
        EXPECT_EQ(store.GetInt(flag.key, -1), flag.fresh ? 1 : 0) << flag.key;
    }
}

TEST_F(SaveDataTest, NumbersKeepTheirKindsAndThe32BitRatio) {
    SaveData::SetCurrentLevel(7);
    SaveData::SetCurrentModelId(2);
    SaveData::SetCurrentModelRatio(13.0f / 22.0f);
    EXPECT_EQ(store.GetInt("CurrentLevel"), 7);
    EXPECT_EQ(store.GetInt("CurrentModelId"), 2);
    EXPECT_EQ(store.KindOf("CurrentModelRatio"), engine::ValueKind::Float);
    EXPECT_EQ(SaveData::CurrentModelRatio(), 13.0f / 22.0f);
    EXPECT_EQ(SaveData::CurrentLevel(), 7);
    EXPECT_EQ(SaveData::CurrentModelId(), 2);
}
