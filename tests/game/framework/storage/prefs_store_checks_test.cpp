// Checked reads of the typed store: values of another kind, out-of-range and non-finite numbers.
#include <climits>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "fake_store.h"
#include "game/framework/storage/prefs_store.h"

namespace Pello::Data {
namespace {

using engine::LogLevel;
using engine::ValueKind;
using testing::StoreTest;

// Seeds the raw store with a value the typed read cannot accept, then checks the value returned,
// the error line and what the store holds afterwards. In the table tests the log is cleared
// between saving and the first read, and the same read is then handed to a helper that runs it
// again. That order matters, because the helper counts the lines logged since the clear. The
// silent second read shows that the first one wrote its replacement back to the store. The tests
// here use the key k again and again, so a case starts by overwriting or deleting what the last
// one left.
class PrefsStoreChecksTest : public StoreTest {
protected:
    // One error line, and a second read of the replaced value adds none.
    void ExpectOneLine(const std::string& line, const std::function<void()>& readAgain) {
        // The caller must already have done the first read on a cleared log, or this count is
        // wrong before the second read starts.
        EXPECT_EQ(log.Lines().size(), 1u);
        // The failure text shows the first logged line; the empty check is needed because a failed
        // count above does not stop the test.
        EXPECT_TRUE(log.Contains(LogLevel::Error, line)) << (log.Lines().empty() ? "" : log.Lines()[0].text);
        readAgain();
        EXPECT_EQ(log.Lines().size(), 1u);
    }
};

// The kind asked for in the message is the stored form, not the type of the getter. A bool is kept
// as an int, so a default of true is reported as 1, and a double is kept as text, so 2.5 appears
// in quotes.
TEST_F(PrefsStoreChecksTest, AValueOfAnotherKindIsLoggedAndReplacedByTheDefault) {
    const struct {
        const char* name;
        std::function<void()> save;
        std::function<void()> read;
        ValueKind kept;
        const char* line;
    } cases[] = {
        {"text for an int", [this] { store.SetString("k", "12"); },
         [] { EXPECT_EQ(PrefsStore::GetInt("k", 3), 3); }, ValueKind::Int,
         "Preference k holds a text where an int is kept; using 3 instead"},
        {"text for a bool", [this] { store.SetString("k", "1"); },
         [] { EXPECT_TRUE(PrefsStore::GetBool("k", true)); }, ValueKind::Int,
         "Preference k holds a text where an int is kept; using 1 instead"},
        {"int for a float", [this] { store.SetInt("k", 1); },
         [] { EXPECT_EQ(PrefsStore::GetFloat("k", 0.5f), 0.5f); }, ValueKind::Float,
         "Preference k holds an int where a float is kept; using 0.500000 instead"},
        {"int for a double", [this] { store.SetInt("k", 7); },
         [] { EXPECT_EQ(PrefsStore::GetDouble("k", 2.5), 2.5); }, ValueKind::String,
         "Preference k holds an int where a text is kept; using \"2.5\" instead"},
        {"float for a text", [this] { store.SetFloat("k", 1.0f); },
         [] { EXPECT_EQ(PrefsStore::GetString("k", "none"), "none"); }, ValueKind::String,
         "Preference k holds a float where a text is kept; using \"none\" instead"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the k repaired by the previous case, so its kind cannot leak into this one.
        store.DeleteAll();
        store.SetInt("other", 5);
        c.save();
        log.Clear();
        c.read();
        ExpectOneLine(c.line, c.read);
        EXPECT_EQ(store.KindOf("k"), c.kept);
        // The repair must touch the faulty key alone and leave its neighbour as it was.
        EXPECT_EQ(store.GetInt("other"), 5);
    }
}

// An out-of-range int goes to the nearest bound, not to the default: 2147483647 in 1..40 gives 40,
// although the default 2 lies within the range.
TEST_F(PrefsStoreChecksTest, IntsOutsideTheirRangeAreClampedOnce) {
    const struct {
        int saved;
        int low;
        int high;
        int kept;
        const char* line;
    } cases[] = {
        {INT_MAX, 1, 40, 40, "Saved k is 2147483647, outside 1..40; using 40 instead"},
        {INT_MIN, 1, 40, 1, "Saved k is -2147483648, outside 1..40; using 1 instead"},
        {-1, 0, INT_MAX, 0, "Saved k is -1, outside 0..2147483647; using 0 instead"},
        {41, 0, 40, 40, "Saved k is 41, outside 0..40; using 40 instead"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        store.SetInt("k", c.saved);
        log.Clear();
        const auto read = [&] { EXPECT_EQ(PrefsStore::GetIntWithin("k", 2, c.low, c.high), c.kept); };
        read();
        ExpectOneLine(c.line, read);
        // The bound itself is now stored, which is why the repeated read had nothing to log.
        EXPECT_EQ(store.GetInt("k"), c.kept);
    }
}

// Both bounds belong to the range, so 1 and 40 come back unchanged and nothing is logged.
TEST_F(PrefsStoreChecksTest, SoundAndMissingIntsAreReadAsTheyAre) {
    for (int saved : {1, 20, 40}) {
        store.SetInt("k", saved);
        EXPECT_EQ(PrefsStore::GetIntWithin("k", 2, 1, 40), saved);
    }
    EXPECT_EQ(PrefsStore::GetIntWithin("missing", 2, 1, 40), 2);
    // Giving the default for an absent key does not create the key.
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(Errors(), 0);
}

// Infinity separates the two rules: it gives the default 0, where clamping would give 100. The
// finite 250 is clamped to 100. The text 1e400 is too large for a double, so it fails as
// unreadable text and gets the other message.
TEST_F(PrefsStoreChecksTest, NonFiniteDoublesGiveTheDefaultAndOthersAreClamped) {
    const struct {
        const char* saved;
        double kept;
        const char* line;
    } cases[] = {
        {"NaN", 0.0, "Saved k is nan, outside 0..100; using 0 instead"},
        {"-Infinity", 0.0, "Saved k is -inf, outside 0..100; using 0 instead"},
        {"Infinity", 0.0, "Saved k is inf, outside 0..100; using 0 instead"},
        {"1e400", 0.0, "Cannot read a number from preference k: \"1e400\"; using 0 instead"},
        {"-12.5", 0.0, "Saved k is -12.5, outside 0..100; using 0 instead"},
        {"250", 100.0, "Saved k is 250, outside 0..100; using 100 instead"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        store.SetString("k", c.saved);
        log.Clear();
        const auto read = [&] { EXPECT_EQ(PrefsStore::GetDoubleWithin("k", 0.0, 0.0, 100.0), c.kept); };
        read();
        ExpectOneLine(c.line, read);
        // The replacement is written as text again, the form in which doubles are kept, so a later
        // read finds the right kind.
        EXPECT_EQ(store.KindOf("k"), ValueKind::String);
    }
}

}  // namespace
}  // namespace Pello::Data
