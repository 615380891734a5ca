// Checks Duo values and arrays kept in the key-value store, and what bad stored text does.
#include "game/economy/duo_save.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/storage/memory_store.h"

namespace {

// Round-trips single Duo values and arrays through their text form in the key-value store, and
// pins what each read does when the key is missing, the text is bad or there is no store.
// Duo::Save works on whichever store is current, so the fixture installs a fresh in-memory one
// before each test and removes it afterwards. Tests write raw text to the store when they need
// content that the setters would not produce.
class DuoSaveTest : public testing::Test {
protected:
    void SetUp() override { engine::KeyValueStore::SetCurrent(&store_); }
    // The store dies with the fixture, so the global pointer must not outlive it.
    void TearDown() override { engine::KeyValueStore::SetCurrent(nullptr); }

    engine::MemoryStore store_;
};

TEST_F(DuoSaveTest, DuoRoundTripsAsText) {
    EXPECT_TRUE(Duo::Save::SetDuo("best", Duo(3, 1)));
    EXPECT_EQ(store_.GetString("best"), "3,1");
    EXPECT_EQ(Duo::Save::GetDuo("best"), Duo(3, 1));
}

TEST_F(DuoSaveTest, MissingKeyReadsAsNoneQuietly) {
    engine::LogCapture log;
    EXPECT_EQ(Duo::Save::GetDuo("nothing"), std::nullopt);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DuoSaveTest, DefaultIsStoredWhenTheKeyIsMissing) {
    EXPECT_EQ(Duo::Save::GetDuo("best", Duo(2, 1)), Duo(2, 1));
    EXPECT_EQ(store_.GetString("best"), "2,1");
    // The first call stored 2,1, so this second default is ignored.
    EXPECT_EQ(Duo::Save::GetDuo("best", Duo(9, 9)), Duo(2, 1));
}

TEST_F(DuoSaveTest, BadStoredTextIsLoggedAndLeftAlone) {
    store_.SetString("best", "a,1");
    engine::LogCapture log;
    EXPECT_EQ(Duo::Save::GetDuo("best"), std::nullopt);
    // The default is returned but not written over the bad text, unlike with a missing key. Each
    // of the two reads logs its own error, hence the count of 2.
    EXPECT_EQ(Duo::Save::GetDuo("best", Duo(2, 1)), Duo(2, 1));
    EXPECT_EQ(store_.GetString("best"), "a,1");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Duo key \"best\" holds \"a,1\", which is not a Duo"), 2);
}

TEST_F(DuoSaveTest, ArrayRoundTripsWithBars) {
    EXPECT_TRUE(Duo::Save::SetDuoArray("board", {Duo::N2, Duo(3, 1), Duo(0, 2)}));
    EXPECT_EQ(store_.GetString("board"), "1,0|3,1|0,2");
    const Duo::Save::DuoArray expected = {Duo::N2, Duo(3, 1), Duo(0, 2)};
    EXPECT_EQ(Duo::Save::GetDuoArray("board"), expected);
}

TEST_F(DuoSaveTest, EmptyArrayStoresEmptyTextAndReadsBackEmpty) {
    EXPECT_TRUE(Duo::Save::SetDuoArray("board", {}));
    EXPECT_TRUE(store_.HasKey("board"));
    EXPECT_EQ(store_.GetString("board"), "");
    EXPECT_TRUE(Duo::Save::GetDuoArray("board").empty());
    // An empty text is a stored array of length 0, not a missing key, so the default of four
    // values is not used.
    EXPECT_TRUE(Duo::Save::GetDuoArray("board", Duo::N2, 4).empty());
}

TEST_F(DuoSaveTest, BadPartLeavesNoneInItsSlot) {
    // The trailing bar opens a fourth, empty part. Bad parts keep their slot as none, so later
    // values do not shift to other positions.
    store_.SetString("board", "1,0|x|0,2|");
    engine::LogCapture log;
    const Duo::Save::DuoArray expected = {Duo::N2, std::nullopt, Duo(0, 2), std::nullopt};
    EXPECT_EQ(Duo::Save::GetDuoArray("board"), expected);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Duo key \"board\" holds \"x\", which is not a Duo"));
}

TEST_F(DuoSaveTest, ArrayDefaults) {
    EXPECT_TRUE(Duo::Save::GetDuoArray("missing").empty());
    const Duo::Save::DuoArray three(3, Duo(4, 0));
    // A default given as value and count is only returned, while one given as an array, below, is
    // also stored.
    EXPECT_EQ(Duo::Save::GetDuoArray("missing", Duo(4, 0), 3), three);
    EXPECT_FALSE(store_.HasKey("missing"));

    const Duo::Save::DuoArray stored = {Duo(1, 1), Duo(2, 2)};
    EXPECT_EQ(Duo::Save::GetDuoArray("missing", {Duo(1, 1), Duo(2, 2)}), stored);
    EXPECT_EQ(store_.GetString("missing"), "1,1|2,2");
    EXPECT_EQ(Duo::Save::GetDuoArray("missing", {Duo(9, 9)}), stored);
}

TEST(DuoSaveWithoutStore, LogsAndWritesNothing) {
    // Set explicitly so the test does not depend on what ran before it.
    engine::KeyValueStore::SetCurrent(nullptr);
    engine::LogCapture log;
    EXPECT_FALSE(Duo::Save::SetDuo("best", Duo::N2));
    EXPECT_EQ(Duo::Save::GetDuo("best", Duo::N4096), Duo::N4096);
    EXPECT_FALSE(Duo::Save::SetDuoArray("board", {Duo::N2}));
    // The write and the read on this key log once each. The array write names its own key and is
    // not counted.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Duo key \"best\": there is no key-value store"), 2);
}

}  // namespace
