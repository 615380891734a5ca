// Scalar values of the typed store: stored forms, defaults, 64-bit split, doubles, timestamps, failures.
#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "fake_store.h"
#include "game/framework/storage/prefs_store.h"

namespace Pello::Data {
namespace {

using testing::StoreTest;
using engine::LogLevel;
using namespace std::chrono;

// Checks how PrefsStore turns scalar values into the kinds the raw store knows, and how it reads
// them back. Values are written through PrefsStore and inspected through the fixture's store, or
// placed there directly to test the read alone. Ints, floats and texts keep their kind, bools
// become ints, a 64-bit value becomes two ints under two keys, and doubles and timestamps become
// text. The table tests reuse one key, so a case overwrites the value of the case before it. The
// last tests make the store refuse writes, then take it away, and expect defaults, false results
// and error lines.
class PrefsStoreTest : public StoreTest {};

// The same keys are read before and after writing: first the caller's default comes back, then the
// stored value wins over that default.
TEST_F(PrefsStoreTest, PassThroughKindsAndTheirDefaults) {
    EXPECT_EQ(PrefsStore::GetInt("i"), 0);
    EXPECT_EQ(PrefsStore::GetInt("i", 7), 7);
    EXPECT_EQ(PrefsStore::GetFloat("f"), 0.0f);
    EXPECT_EQ(PrefsStore::GetFloat("f", 2.5f), 2.5f);
    EXPECT_EQ(PrefsStore::GetString("s"), "");
    EXPECT_EQ(PrefsStore::GetString("s", "none"), "none");

    EXPECT_TRUE(PrefsStore::SetInt("i", -42));
    EXPECT_TRUE(PrefsStore::SetFloat("f", 0.1f));
    EXPECT_TRUE(PrefsStore::SetString("s", "héllo|"));
    EXPECT_EQ(PrefsStore::GetInt("i", 7), -42);
    EXPECT_EQ(PrefsStore::GetFloat("f", 2.5f), 0.1f);
    EXPECT_EQ(PrefsStore::GetString("s", "none"), "héllo|");
    EXPECT_EQ(store.KindOf("i"), engine::ValueKind::Int);
    EXPECT_EQ(store.KindOf("f"), engine::ValueKind::Float);
    EXPECT_EQ(store.KindOf("s"), engine::ValueKind::String);
}

TEST_F(PrefsStoreTest, BoolsAreStoredAsOneOrZero) {
    PrefsStore::SetBool("on", true);
    PrefsStore::SetBool("off", false);
    EXPECT_EQ(store.KindOf("on"), engine::ValueKind::Int);
    EXPECT_EQ(store.GetInt("on"), 1);
    // The default 9 proves that the 0 was really stored and is not the result of a missing key.
    EXPECT_EQ(store.GetInt("off", 9), 0);
}

// The read compares with one and does not test for nonzero, so 2 and -1 are false. A key that
// exists also ignores the default: a stored 0 stays false even when the default is true.
TEST_F(PrefsStoreTest, OnlyAStoredOneReadsAsTrue) {
    struct Case {
        int stored;
        bool expected;
    };
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        store.SetInt("b", c.stored);
        EXPECT_EQ(PrefsStore::GetBool("b"), c.expected) << c.stored;
        EXPECT_EQ(PrefsStore::GetBool("b", true), c.expected) << c.stored;
    }
    EXPECT_FALSE(PrefsStore::GetBool("missing"));
    EXPECT_FALSE(PrefsStore::GetBool("missing", false));
    EXPECT_TRUE(PrefsStore::GetBool("missing", true));
}

// The low half is the lower 32 bits seen as a signed int, and the high half is the rest with its
// sign. For example, 0x80000000 splits into the smallest int and 0, while -(1 << 32) splits into 0
// and -1. Joining must therefore treat the low half as unsigned, or a negative low half would
// spill into the high one.
TEST_F(PrefsStoreTest, LongsAreSplitIntoLowAndHighInts) {
    struct Case {
        std::int64_t value;
        std::int32_t low;
        std::int32_t high;
    };
    const Case cases[] = {
        {(std::int64_t{1} << 32) + 5, 5, 1},
        {-1, -1, -1},
        {0, 0, 0},
        {0x80000000LL, std::numeric_limits<std::int32_t>::min(), 0},
        {0xFFFFFFFFLL, -1, 0},
        {-(std::int64_t{1} << 32), 0, -1},
        {std::numeric_limits<std::int64_t>::max(), -1, std::numeric_limits<std::int32_t>::max()},
        {std::numeric_limits<std::int64_t>::min(), 0, std::numeric_limits<std::int32_t>::min()},
    };
    for (const Case& c : cases) {
        // No case expects 123 or 456, so a half that SplitLong failed to set would show up.
        std::int32_t low = 123;
        std::int32_t high = 456;
        PrefsStore::SplitLong(c.value, low, high);
        EXPECT_EQ(low, c.low) << c.value;
        EXPECT_EQ(high, c.high) << c.value;

        // The list of written keys grows with each write; clearing it lets the check below see
        // this case's two writes and their order, low half first.
        store.writtenKeys.clear();
        EXPECT_TRUE(PrefsStore::SetLong("n", c.value));
        EXPECT_EQ(store.writtenKeys, (std::vector<std::string>{"n_lowBits", "n_highBits"}));
        EXPECT_EQ(store.GetInt("n_lowBits"), c.low) << c.value;
        EXPECT_EQ(store.GetInt("n_highBits"), c.high) << c.value;
        EXPECT_EQ(PrefsStore::GetLong("n"), c.value);
        EXPECT_EQ(PrefsStore::GetLong("n", 99), c.value);
        // A long leaves nothing under its plain name, so asking the store for that name does not
        // tell whether the long was saved.
        EXPECT_FALSE(store.HasKey("n"));
    }
}

// Each half falls back on its own. With a high half of 2 stored and a default of (3 << 32) | 7,
// the result is (2 << 32) | 7: a mix of the saved value and the default.
TEST_F(PrefsStoreTest, MissingLongHalvesTakeTheDefaultsHalves) {
    const std::int64_t fallback = (std::int64_t{3} << 32) | 7;
    EXPECT_EQ(PrefsStore::GetLong("n"), 0);
    EXPECT_EQ(PrefsStore::GetLong("n", fallback), fallback);
    // The default -2 is negative in both halves, low -2 and high -1, and must come back whole
    // after being split and joined.
    EXPECT_EQ(PrefsStore::GetLong("n", -2), -2);

    store.SetInt("n_highBits", 2);
    EXPECT_EQ(PrefsStore::GetLong("n"), std::int64_t{2} << 32);
    EXPECT_EQ(PrefsStore::GetLong("n", fallback), (std::int64_t{2} << 32) | 7);

    store.DeleteKey("n_highBits");
    store.SetInt("n_lowBits", -1);
    // A stored low half of -1 with a high half of 0 reads as 4294967295, not -1, because its bits
    // are joined without extending the sign.
    EXPECT_EQ(PrefsStore::GetLong("n"), 0xFFFFFFFFLL);
    EXPECT_EQ(PrefsStore::GetLong("n", fallback), (std::int64_t{3} << 32) | 0xFFFFFFFFLL);
}

// The stored text must not follow the current culture. German and French write a decimal comma,
// yet 0.1 is still stored as 0.1 with a point, so a save reads the same after a change of
// language.
TEST_F(PrefsStoreTest, DoublesAreWrittenAsShortestInvariantText) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.1, "0.1"},          {1234.5, "1234.5"}, {100.0, "100"},     {-2.75, "-2.75"},
        {1e20, "1e+20"},       {0.0, "0"},         {1.0 / 3.0, "0.3333333333333333"},
        {5e-324, "5e-324"},
    };
    for (const char* culture : {"en-US", "de-DE", "fr-FR", "tr-TR"}) {
        engine::Culture::SetCurrent(culture);
        for (const Case& c : cases) {
            EXPECT_TRUE(PrefsStore::SetDouble("d", c.value));
            EXPECT_EQ(store.GetString("d"), c.text) << culture;
            // No case has the value -1, so a read that fell back to the default cannot pass for a
            // good one.
            EXPECT_EQ(PrefsStore::GetDouble("d", -1.0), c.value) << culture << " " << c.text;
        }
    }
    EXPECT_EQ(Errors(), 0);
}

// Bits are compared because == takes -0.0 and 0.0 as equal, and a lost sign would go unseen.
TEST_F(PrefsStoreTest, DoublesRoundTripBitForBit) {
    // These values strain the text form: 0.1 + 0.2 needs 17 significant digits, and
    // 9007199254740993 is one above 2 to the 53rd, so the literal itself is already rounded to
    // 9007199254740992.
    const double values[] = {0.1 + 0.2,
                             -0.0,
                             123456789.123456789,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::lowest(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             9007199254740993.0};
    for (const double value : values) {
        PrefsStore::SetDouble("d", value);
        const double read = PrefsStore::GetDouble("d", 0.0);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(value)) << value;
    }
    // NaN is tested for its class rather than its bits. The default is 0, so a read that fell back
    // would fail here.
    PrefsStore::SetDouble("d", std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(std::isnan(PrefsStore::GetDouble("d", 0.0)));
    EXPECT_EQ(Errors(), 0);
}

// A missing key is a normal case: the default comes back unlogged and is not written to the store,
// unlike the replacement of unreadable text.
TEST_F(PrefsStoreTest, MissingDoubleGivesTheDefault) {
    EXPECT_EQ(PrefsStore::GetDouble("d", 0.1), 0.1);
    EXPECT_EQ(PrefsStore::GetDouble("d", 1e300), 1e300);
    EXPECT_FALSE(store.HasKey("d"));
    EXPECT_EQ(Errors(), 0);
}

// Reading is wider than writing: text in the current culture's own format is accepted too. Under
// de-DE, 1.234,5 is 1234.5, since the point groups digits and the comma starts the fraction.
TEST_F(PrefsStoreTest, OlderSavesInTheLocaleStillRead) {
    struct Case {
        const char* culture;
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"de-DE", "1234,5", 1234.5},    {"de-DE", "0,1", 0.1},           {"de-DE", "-12,25", -12.25},
        {"de-DE", "1.234,5", 1234.5},   {"de-DE", "1,5E+20", 1.5e20},    {"de-DE", "7", 7.0},
        {"fr-FR", "3,75", 3.75},        {"tr-TR", "2,5", 2.5},           {"pt-BR", "1,25", 1.25},
        {"en-US", "1234.5", 1234.5},    {"en-US", "1E+20", 1e20},        {"en-US", "-Infinity", -INFINITY},
    };
    for (const Case& c : cases) {
        // The culture has to be set before the read, since it decides what the separators in the
        // text mean.
        engine::Culture::SetCurrent(c.culture);
        store.SetString("CurrencyMoney", c.text);
        EXPECT_EQ(PrefsStore::GetDouble("CurrencyMoney", -1.0), c.expected) << c.culture << " " << c.text;
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PrefsStoreTest, UnreadableDoubleIsLoggedOnceAndReplacedByTheDefault) {
    // With a decimal comma in force, 1,5x is spoiled by its last letter alone and not by the
    // comma.
    engine::Culture::SetCurrent("de-DE");
    for (const char* text : {"abc", "", "1,5x", "12 34", "--1"}) {
        log.Clear();
        store.SetString("d", text);
        EXPECT_EQ(PrefsStore::GetDouble("d", 8.5), 8.5) << text;
        // This read parses the replacement 8.5 while German is current. It must be taken in the
        // invariant form, because a point read as a German digit separator would give another
        // number.
        EXPECT_EQ(PrefsStore::GetDouble("d", 8.5), 8.5) << text;
        EXPECT_EQ(log.Lines().size(), 1u) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Cannot read a number from preference d: \"") + text +
                                                      "\"; using 8.5 instead"))
            << text;
        EXPECT_EQ(store.GetString("d"), "8.5") << text;
    }
}

// File time counts steps of 100 ns from the start of 1601 in UTC. That day is therefore 0, and
// 1970 lies 11644473600 seconds later, which gives 116444736000000000.
TEST_F(PrefsStoreTest, TimestampsAreStoredAsUtcFileTime) {
    const Timestamp noon = sys_days(year{2024} / March / 1) + hours{12};
    struct Case {
        Timestamp time;
        const char* text;
    };
    const Case cases[] = {
        {noon, "133537680000000000"},
        {noon + Ticks{1234567}, "133537680001234567"},
        {sys_days(year{1601} / January / 1), "0"},
        {sys_days(year{1970} / January / 1), "116444736000000000"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(PrefsStore::SetTimestamp("t", c.time));
        EXPECT_EQ(store.GetString("t"), c.text);
        EXPECT_EQ(PrefsStore::GetTimestamp("t"), c.time) << c.text;
    }
    // Second 1709294400 is the same noon as above. The extra 150 ns make one and a half ticks, and
    // the text ends in 1, so the part below a tick is cut off and not rounded.
    EXPECT_TRUE(PrefsStore::SetTimestamp("t", sys_seconds(seconds{1709294400}) + nanoseconds{150}));
    EXPECT_EQ(store.GetString("t"), "133537680000000001");
}

TEST_F(PrefsStoreTest, MissingOrUnreadableTimestampIsAYearAgo) {
    // The expected time is computed after the read, so it can be slightly later than the value but
    // not earlier; five seconds leave room for a slow run.
    const auto nearYearAgo = [](Timestamp t) {
        const Timestamp expected = FileTime::OneYearBefore(FileTime::Now());
        return t <= expected && expected - t < seconds{5};
    };
    EXPECT_TRUE(nearYearAgo(PrefsStore::GetTimestamp("t")));
    EXPECT_EQ(Errors(), 0);
    // A saved time must be a whole tick count that is not negative, so -5 and 12.5 are refused
    // like plain words, and so is an empty text.
    for (const char* text : {"soon", "-5", "12.5", ""}) {
        log.Clear();
        store.SetString("t", text);
        EXPECT_TRUE(nearYearAgo(PrefsStore::GetTimestamp("t"))) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Error,
                                 std::string("Cannot read a timestamp from preference t: \"") + text + "\""));
    }
}

// The step back is by calendar year. From 29 February 2024, taking off 365 days would land on 1
// March 2023, while the rule here gives 28 February with the hour and ticks kept.
TEST_F(PrefsStoreTest, OneYearBeforeKeepsTheTimeAndClampsLeapDays) {
    EXPECT_EQ(FileTime::OneYearBefore(sys_days(year{2024} / February / 29) + hours{10} + Ticks{3}),
              sys_days(year{2023} / February / 28) + hours{10} + Ticks{3});
    EXPECT_EQ(FileTime::OneYearBefore(sys_days(year{2025} / March / 1)), sys_days(year{2024} / March / 1));
}

// The last day of 1600 lies just before tick 0 and would need a negative count. It is refused
// before anything is written, so the key stays absent.
TEST_F(PrefsStoreTest, TimeOutsideFileTimeRangeIsRefused) {
    EXPECT_FALSE(PrefsStore::SetTimestamp("t", sys_days(year{1600} / December / 31)));
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "Cannot save timestamp t"));
    EXPECT_FALSE(store.HasKey("t"));
}

// The long is listed twice because one call must log both halves: the high half is still tried
// after the low half has been refused, and the result is false.
TEST_F(PrefsStoreTest, RefusedWritesReturnFalseAndAreLogged) {
    struct Case {
        const char* what;
        const char* loggedKey;
        std::function<bool()> write;
    };
    const Case cases[] = {
        {"string", "k", [] { return PrefsStore::SetString("k", "v"); }},
        {"int", "k", [] { return PrefsStore::SetInt("k", 1); }},
        {"float", "k", [] { return PrefsStore::SetFloat("k", 1.0f); }},
        {"bool", "k", [] { return PrefsStore::SetBool("k", true); }},
        {"long", "k_lowBits", [] { return PrefsStore::SetLong("k", 5); }},
        {"long", "k_highBits", [] { return PrefsStore::SetLong("k", 5); }},
        {"double", "k", [] { return PrefsStore::SetDouble("k", 0.5); }},
        {"timestamp", "k", [] { return PrefsStore::SetTimestamp("k", FileTime::Now()); }},
        {"vector", "k", [] { return PrefsStore::SetVector3("k", {1, 2, 3}); }},
        {"int array", "k", [] { return PrefsStore::SetIntArray("k", {1}); }},
        {"bool array", "k", [] { return PrefsStore::SetBoolArray("k", {true}); }},
        {"text array", "k", [] { return PrefsStore::SetStringArray("k", {"a"}); }},
    };
    // The writes sit in lambdas that first run in the loop below, so building the table has not
    // touched the store.
    store.failWrites = true;
    for (const Case& c : cases) {
        // Without this, an earlier case's line for the same key k would satisfy the check.
        log.Clear();
        EXPECT_FALSE(c.write()) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Could not save preference ") + c.loggedKey)) << c.what;
    }
}

TEST_F(PrefsStoreTest, NoStoreMeansDefaultsAndRefusedWrites) {
    // With no current store, reads must still return the caller's default, or an empty list for
    // arrays, instead of following a null pointer.
    engine::KeyValueStore::SetCurrent(nullptr);
    EXPECT_FALSE(PrefsStore::SetInt("k", 1));
    EXPECT_EQ(PrefsStore::GetInt("k", 4), 4);
    EXPECT_EQ(PrefsStore::GetDouble("k", 0.25), 0.25);
    EXPECT_TRUE(PrefsStore::GetIntArray("k").empty());
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "No preference store is set, so k cannot be read or saved"));
}

}  // namespace
}  // namespace Pello::Data
