// The store's reading and writing rules, which every backend must keep alike.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/core/log.h"
#include "engine/storage/memory_store.h"
#include "engine/storage/sqlite/sqlite_store.h"
#include "storage_test_tools.h"

namespace {

using engine::KeyValueStore;
using engine::ValueKind;

// Holds each backend to one set of reading and writing rules, then tests the base class on its
// own. The fixture receives a name and an open function, opens a store in its own temporary folder
// before each rule, and the rules speak to it only through the KeyValueStore interface. The plain
// tests after them cover refused writes, generation counters and the installed store. Another
// backend comes under the same rules by joining the list where the suite is instantiated.
struct Backend {
    const char* name;
    std::function<std::unique_ptr<KeyValueStore>(const std::filesystem::path&)> open;
};

class StoreRules : public testing::TestWithParam<Backend> {
protected:
    // A fatal failure here makes gtest skip the test body, so the rules can use the store without
    // checking for null.
    void SetUp() override {
        store_ = GetParam().open(folder_.Path());
        ASSERT_NE(store_, nullptr);
    }

    // Declared before the store so that it is destroyed after it: the store lets go of its files
    // while the folder object still exists.
    storage_test::TempFolder folder_;
    std::unique_ptr<KeyValueStore> store_;
};

TEST_P(StoreRules, MissingKeyReadsAsTheDefault) {
    EXPECT_FALSE(store_->HasKey("CurrentLevel"));
    // KindOf tells a missing key from a stored value that happens to equal the default.
    EXPECT_EQ(store_->KindOf("CurrentLevel"), std::nullopt);
    EXPECT_EQ(store_->GetInt("CurrentLevel"), 0);
    EXPECT_EQ(store_->GetInt("CurrentLevel", 7), 7);
    EXPECT_EQ(store_->GetFloat("CurrentLevel"), 0.0f);
    EXPECT_EQ(store_->GetFloat("CurrentLevel", 0.5f), 0.5f);
    EXPECT_EQ(store_->GetString("CurrentLevel"), "");
    EXPECT_EQ(store_->GetString("CurrentLevel", "none"), "none");
}

TEST_P(StoreRules, EachKindReadsBackOnlyAsItself) {
    ASSERT_TRUE(store_->SetInt("i", -12));
    ASSERT_TRUE(store_->SetFloat("f", 0.25f));
    ASSERT_TRUE(store_->SetString("s", "text"));

    EXPECT_EQ(store_->KindOf("i"), ValueKind::Int);
    EXPECT_EQ(store_->KindOf("f"), ValueKind::Float);
    EXPECT_EQ(store_->KindOf("s"), ValueKind::String);
    // The default differs from the stored value, so a getter that merely returned its default
    // would be caught.
    EXPECT_EQ(store_->GetInt("i", 5), -12);
    EXPECT_EQ(store_->GetFloat("f", 5.0f), 0.25f);
    EXPECT_EQ(store_->GetString("s", "d"), "text");

    // Another kind's getter gives its default rather than a conversion.
    EXPECT_EQ(store_->GetFloat("i", 9.0f), 9.0f);
    EXPECT_EQ(store_->GetString("i", "d"), "d");
    EXPECT_EQ(store_->GetInt("f", 9), 9);
    EXPECT_EQ(store_->GetInt("s", 9), 9);
}

TEST_P(StoreRules, WritingAnotherKindReplacesTheValue) {
    store_->SetInt("k", 3);
    store_->SetString("k", "three");
    EXPECT_EQ(store_->KindOf("k"), ValueKind::String);
    EXPECT_EQ(store_->GetInt("k", -1), -1);
    EXPECT_EQ(store_->GetString("k"), "three");
}

TEST_P(StoreRules, DeleteKeyRemovesOnlyThatKey) {
    store_->SetInt("a", 1);
    store_->SetInt("b", 2);
    store_->DeleteKey("a");
    // Deleting a key that was never set must leave the others alone too.
    store_->DeleteKey("never-set");
    EXPECT_FALSE(store_->HasKey("a"));
    EXPECT_EQ(store_->GetInt("a", -1), -1);
    EXPECT_EQ(store_->GetInt("b"), 2);
}

TEST_P(StoreRules, AWorkingBackendHasNoSaveProblem) {
    store_->SetInt("CurrentLevel", 2);
    // Commits first, so a problem met while saving would have a chance to show.
    store_->Commit();
    EXPECT_EQ(store_->SaveProblem(), std::nullopt);
}

TEST_P(StoreRules, DeleteAllThenWriteKeepsOnlyTheNewWrite) {
    store_->SetInt("a", 1);
    store_->SetString("b", "x");
    store_->DeleteAll();
    // Written with no commit in between: the pending wipe must not swallow a later write.
    store_->SetFloat("c", 1.5f);
    EXPECT_FALSE(store_->HasKey("a"));
    EXPECT_FALSE(store_->HasKey("b"));
    EXPECT_EQ(store_->GetFloat("c"), 1.5f);
}

// The folder is ignored; the parameter is there to fit the signature of Backend::open.
std::unique_ptr<KeyValueStore> OpenMemory(const std::filesystem::path&) {
    return std::make_unique<engine::MemoryStore>();
}

std::unique_ptr<KeyValueStore> OpenSqlite(const std::filesystem::path& folder) {
    std::string error;
    return engine::SqliteStore::Open(folder, &error);
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreRules,
                         testing::Values(Backend{"Memory", OpenMemory},
                                         Backend{"Sqlite", OpenSqlite}),
                         [](const testing::TestParamInfo<Backend>& info) {
                             // This becomes the end of the test's name, where gtest accepts only
                             // letters, digits and underscores.
                             return std::string(info.param.name);
                         });

// A backend that turns every write down, as a full disk or a closed save would.
class RefusingStore final : public KeyValueStore {
public:
    bool refuse = false;

protected:
    // Stores nothing itself, so the values read back in these tests are the ones the base class
    // holds. Returning false is how a backend turns a write down.
    bool OnSet(const std::string&, const Value&) override { return !refuse; }
    void OnDelete(const std::string&) override {}
    void OnDeleteAll() override {}
};

TEST(KeyValueStore, RefusedWriteReturnsFalseAndKeepsTheOldValue) {
    RefusingStore store;
    ASSERT_TRUE(store.SetInt("k", 1));
    store.refuse = true;
    EXPECT_FALSE(store.SetInt("k", 2));
    EXPECT_FALSE(store.SetString("k", "two"));
    // A refused first write must not leave the key behind either.
    EXPECT_FALSE(store.SetFloat("new", 2.0f));
    EXPECT_EQ(store.GetInt("k"), 1);
    EXPECT_EQ(store.KindOf("k"), ValueKind::Int);
    EXPECT_FALSE(store.HasKey("new"));
}

// Readers keep what they read while the generation of the kind they read stays put, so it must move
// with every change that can alter such a read, and the whole store's with every change at all.
TEST(KeyValueStore, EachKindsGenerationMovesWithEveryChangeThatCanAlterItsReads) {
    RefusingStore store;
    ASSERT_TRUE(store.SetInt("level", 1));
    ASSERT_TRUE(store.SetString("money", "5"));
    // The cases run in order on one store and build on each other: "a key deleted" removes the
    // name that "a new text" wrote, and the float case needs "level" to be an int still. Replacing
    // one kind by another moves both kinds, since the old getter now gives its default.
    const struct {
        const char* change;
        std::function<void()> make;
        bool intMoves, floatMoves, stringMoves;
    } cases[] = {
        {"an int written", [&] { store.SetInt("level", 2); }, true, false, false},
        {"a new text", [&] { store.SetString("name", "a"); }, false, false, true},
        {"text written over text", [&] { store.SetString("money", "6"); }, false, false, true},
        {"a float written over an int", [&] { store.SetFloat("level", 2.5f); }, true, true, false},
        {"an int written over text", [&] { store.SetInt("money", 6); }, true, false, true},
        {"a key deleted", [&] { store.DeleteKey("name"); }, true, true, true},
        {"a refused write", [&] { store.refuse = true; store.SetInt("level", 3); store.refuse = false; }, false, false, false},
        {"all deleted", [&] { store.DeleteAll(); }, true, true, true},
    };
    for (const auto& c : cases) {
        // Taken anew for each case and compared only for being different, so the size of a
        // counter's step does not matter.
        const uint64_t all = store.Generation();
        const uint64_t ints = store.Generation(ValueKind::Int);
        const uint64_t floats = store.Generation(ValueKind::Float);
        const uint64_t texts = store.Generation(ValueKind::String);
        c.make();
        const bool anyMoves = c.intMoves || c.floatMoves || c.stringMoves;
        EXPECT_EQ(store.Generation() != all, anyMoves) << c.change;
        EXPECT_EQ(store.Generation(ValueKind::Int) != ints, c.intMoves) << c.change;
        EXPECT_EQ(store.Generation(ValueKind::Float) != floats, c.floatMoves) << c.change;
        EXPECT_EQ(store.Generation(ValueKind::String) != texts, c.stringMoves) << c.change;
    }
    engine::MemoryStore other;
    // Otherwise a reader that keeps values by generation could take a newly installed store for
    // the old one unchanged.
    EXPECT_NE(other.Generation(ValueKind::Int), store.Generation(ValueKind::Int)) << "never shared by two stores";
}

TEST(KeyValueStore, CurrentIsWhatWasInstalled) {
    engine::MemoryStore store;
    KeyValueStore* before = KeyValueStore::Current();
    KeyValueStore::SetCurrent(&store);
    EXPECT_EQ(KeyValueStore::Current(), &store);
    // The store lives on this test's stack, so the earlier pointer goes back before it is
    // destroyed.
    KeyValueStore::SetCurrent(before);
}

}  // namespace
