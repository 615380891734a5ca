// The snapshot store behind the browser's save: one write per changed frame, kinds kept across a
// reload, and a damaged value or snapshot logged and defaulted without losing the rest.
#include "engine/storage/snapshot_store.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"

namespace {

// Tests a store that keeps all its values in one JSON text. Backend plays the browser's storage:
// it hands its saved text to each store it opens and receives new texts, and unreadable ones,
// through callbacks. A reload is therefore a second Open on the same backend, which sees only what
// a commit or flush has written. The callbacks hold the backend's address, so it must stay in
// place and outlive its stores.
struct Backend {
    std::string saved;
    std::vector<std::string> writes;
    std::vector<std::string> setAside;
    bool full = false;

    std::unique_ptr<engine::SnapshotStore> Open() {
        return std::make_unique<engine::SnapshotStore>(
            saved,
            [this](const std::string& snapshot) {
                // Returning false reports the failed write; the text saved earlier stays as it
                // was.
                if (full) return false;
                writes.push_back(snapshot);
                saved = snapshot;
                return true;
            },
            [this](const std::string& snapshot) { setAside.push_back(snapshot); });
    }
};

}  // namespace

TEST(SnapshotStore, WritesOnceForAChangedFrameAndNotForAnUnchangedOne) {
    Backend backend;
    auto store = backend.Open();
    store->Commit();
    EXPECT_TRUE(backend.writes.empty());
    store->SetInt("CurrentLevel", 3);
    store->SetFloat("CurrentModelRatio", 0.25f);
    store->SetString("CurrencyMoney", "12.5");
    store->Commit();
    EXPECT_EQ(backend.writes.size(), 1u);
    // The same values again are no change.
    store->SetInt("CurrentLevel", 3);
    store->SetString("CurrencyMoney", "12.5");
    store->Commit();
    EXPECT_EQ(backend.writes.size(), 1u);
    // Deleting a key that is not there counts as no change, so the commit after it writes nothing.
    store->DeleteKey("missing");
    store->Commit();
    EXPECT_EQ(backend.writes.size(), 1u);
    store->DeleteKey("CurrentModelRatio");
    store->Commit();
    EXPECT_EQ(backend.writes.size(), 2u);
    // A page being hidden writes the whole snapshot even with nothing changed.
    backend.saved.clear();
    store->Flush();
    EXPECT_EQ(backend.writes.size(), 3u);
    // The saved text was emptied before the flush, so the 3 can only come from what the flush
    // wrote.
    EXPECT_EQ(backend.Open()->GetInt("CurrentLevel"), 3);
}

TEST(SnapshotStore, ValuesAndKindsSurviveAReload) {
    Backend backend;
    auto store = backend.Open();
    store->SetInt("min", INT32_MIN);
    store->SetInt("max", INT32_MAX);
    // Below the smallest normal float, about 1.18e-38, so the text form has to carry subnormal
    // values as well.
    store->SetFloat("tiny", 1.0e-38f);
    store->SetFloat("third", 1.0f / 3.0f);
    store->SetString("text", "quote \" slash \\ newline \n ünï");
    store->SetString("empty", "");
    store->Commit();
    auto reloaded = backend.Open();
    EXPECT_EQ(reloaded->GetInt("min"), INT32_MIN);
    EXPECT_EQ(reloaded->GetInt("max"), INT32_MAX);
    EXPECT_EQ(reloaded->GetFloat("tiny"), 1.0e-38f);
    // One third has no finite decimal form; exact equality holds only if enough digits are
    // written.
    EXPECT_EQ(reloaded->GetFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(reloaded->GetString("text"), "quote \" slash \\ newline \n ünï");
    // Asks for the kind because GetString would give an empty text for a missing key as well.
    EXPECT_EQ(reloaded->KindOf("empty"), engine::ValueKind::String);
    EXPECT_EQ(reloaded->KindOf("max"), engine::ValueKind::Int);
    EXPECT_EQ(reloaded->KindOf("third"), engine::ValueKind::Float);
}

TEST(SnapshotStore, AnUnreadableValueIsLoggedAndDefaultedAndTheOthersStay) {
    // Each pair becomes the value of "Bad" beside a good "CurrentLevel". 4294967296 is 2^32, which
    // would turn into 0 if it were cut to 32 bits instead of being refused.
    const struct {
        const char* what;
        const char* pair;
    } cases[] = {
        {"int as text", R"(["int", "7"])"},
        {"int out of range", R"(["int", 4294967296])"},
        {"int with a fraction", R"(["int", 1.5])"},
        {"unknown kind", R"(["bool", true])"},
        {"not a pair", R"(7)"},
        {"null float", R"(["float", null])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Backend backend;
        backend.saved = std::string(R"({"format":1,"prefs":{"CurrentLevel":["int",4],"Bad":)") + c.pair + "}}";
        engine::LogCapture log;
        auto store = backend.Open();
        EXPECT_FALSE(store->HasKey("Bad"));
        EXPECT_EQ(store->GetInt("Bad", -1), -1);
        EXPECT_EQ(store->GetInt("CurrentLevel"), 4);
        EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "save: Bad: the stored value"));
        // The mended snapshot is written back at the next commit.
        store->Commit();
        // Fatal on failure, as the next line indexes the first write.
        ASSERT_EQ(backend.writes.size(), 1u);
        EXPECT_EQ(backend.writes[0].find("Bad"), std::string::npos);
    }
}

TEST(SnapshotStore, AnUnreadableSnapshotIsSetAsideAndTheGameStartsFresh) {
    // In turn: broken JSON, a top level that is no object, another format number, and a missing
    // "prefs".
    for (const char* saved : {"{not json", "[1,2]", R"({"format":2,"prefs":{}})", R"({"format":1})"}) {
        SCOPED_TRACE(saved);
        Backend backend;
        backend.saved = saved;
        engine::LogCapture log;
        auto store = backend.Open();
        EXPECT_FALSE(store->HasKey("CurrentLevel"));
        ASSERT_EQ(backend.setAside.size(), 1u);
        // The text is handed over unaltered, so nothing in it is lost by starting fresh.
        EXPECT_EQ(backend.setAside[0], saved);
        EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "cannot be read"));
    }
}

TEST(SnapshotStore, AFullStorageIsSaidAndTheWritesAreKeptForLater) {
    Backend backend;
    auto store = backend.Open();
    backend.full = true;
    store->SetInt("CurrentLevel", 2);
    engine::LogCapture log;
    store->Commit();
    EXPECT_EQ(store->SaveProblem(), "Progress cannot be saved: the browser's storage is full");
    backend.full = false;
    // No value was set since the failed commit, so this one writes only if the failure left the
    // change pending.
    store->Commit();
    EXPECT_FALSE(store->SaveProblem());
    EXPECT_EQ(backend.Open()->GetInt("CurrentLevel"), 2);
}
