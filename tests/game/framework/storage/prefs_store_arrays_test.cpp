// Vectors and typed arrays of the typed store: exact stored texts, round trips, refusals, defaults.
#include <bit>
#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "fake_store.h"
#include "game/framework/storage/prefs_store.h"

namespace Pello::Data {
namespace {

using engine::LogLevel;
using testing::StoreTest;

// The tests write through PrefsStore and then look at the same key in the fake store, or plant a
// raw text there and read it through PrefsStore. Arrays are kept as one text per key, with a
// leading tag that names the element type; text arrays add '|' and the joined texts after the
// encoded lengths. Single vectors, quaternions and colors are stored as plain float arrays, so
// they can be read as such. A getter answers bad data with an empty array and one logged error,
// while a missing key is no error.
class PrefsArraysTest : public StoreTest {
protected:
    // The only error logged since the last Clear is exactly `text`.
    void ExpectOnlyError(const std::string& text) {
        // The count is needed beside the text check, which would also pass if further errors had
        // been logged. A test that provokes several errors has to clear the log between them.
        EXPECT_EQ(Errors(), 1) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, text)) << text;
    }
};

// Comparing bits lets NaN equal itself and tells -0.0 from 0.0; operator== does neither.
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

TEST_F(PrefsArraysTest, StoredTextsAreExact) {
    struct Case {
        const char* what;
        std::function<bool()> write;
        const char* stored;
    };
    // These texts are the storage format itself: a change that alters one of them makes values
    // already saved unreadable or different, even if new round trips still pass. Note that
    // glm::quat takes w first, so (1, 0, 0, 0) is the identity.
    const Case cases[] = {
        {"empty float array", [] { return PrefsStore::SetFloatArray("k", {}); }, "AA=="},
        {"empty int array", [] { return PrefsStore::SetIntArray("k", {}); }, "AQ=="},
        {"empty bool array", [] { return PrefsStore::SetBoolArray("k", {}); }, "AgAAAAA="},
        {"empty text array", [] { return PrefsStore::SetStringArray("k", std::vector<std::string>{}); }, "Aw==|"},
        {"vector2 (1, 2)", [] { return PrefsStore::SetVector2("k", {1, 2}); }, "AAAAgD8AAABA"},
        {"vector3 (1, 2, 3)", [] { return PrefsStore::SetVector3("k", {1, 2, 3}); }, "AAAAgD8AAABAAABAQA=="},
        {"identity quaternion", [] { return PrefsStore::SetQuaternion("k", glm::quat(1, 0, 0, 0)); },
         "AAAAAAAAAAAAAAAAAAAAgD8="},
        {"float array (1.5)", [] { return PrefsStore::SetFloatArray("k", {1.5f}); }, "AAAAwD8="},
        {"int array (1, -1)", [] { return PrefsStore::SetIntArray("k", {1, -1}); }, "AQEAAAD/////"},
        {"bool array (t, f, t)", [] { return PrefsStore::SetBoolArray("k", {true, false, true}); }, "AgMAAAAF"},
        {"bool array of nine", [] { return PrefsStore::SetBoolArray("k", std::vector<bool>(9, true)); },
         "AgkAAAD/AQ=="},
        {"text array (ab, c)", [] { return PrefsStore::SetStringArray("k", {"ab", "c"}); }, "AwIB|abc"},
        {"vector2 array", [] { return PrefsStore::SetVector2Array("k", {{1, 2}, {3, 4}}); },
         "BAAAgD8AAABAAABAQAAAgEA="},
        {"vector3 array", [] { return PrefsStore::SetVector3Array("k", {{1, 2, 3}}); }, "BQAAgD8AAABAAABAQA=="},
        {"quaternion array", [] { return PrefsStore::SetQuaternionArray("k", {glm::quat(1, 0, 0, 0)}); },
         "BgAAAAAAAAAAAAAAAAAAgD8="},
        {"color array", [] { return PrefsStore::SetColorArray("k", {{1, 0.5f, 0.25f, 1}}); },
         "BwAAgD8AAAA/AACAPgAAgD8="},
    };
    // All cases reuse one key, so each write must fully replace the text of the case before it.
    for (const Case& c : cases) {
        EXPECT_TRUE(c.write()) << c.what;
        EXPECT_EQ(store.GetString("k"), c.stored) << c.what;
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PrefsArraysTest, NumericArraysReadBack) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The list covers the edges of float: a value with no exact binary form, negative zero, nearly
    // the largest value, the smallest denormal (-1e-45f rounds to it), infinity and NaN.
    const std::vector<float> floats = {0.1f, -0.0f, 3.4e38f, -1e-45f, INFINITY, nan};
    PrefsStore::SetFloatArray("f", floats);
    const std::vector<float> readFloats = PrefsStore::GetFloatArray("f");
    ASSERT_EQ(readFloats.size(), floats.size());
    for (std::size_t i = 0; i < floats.size(); ++i) EXPECT_TRUE(SameBits(readFloats[i], floats[i])) << i;

    // Besides the limits, 0x01020304 has four different bytes, so a byte order that differs
    // between writing and reading would show.
    const std::vector<std::int32_t> ints = {0, 1, -1, std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max(), 0x01020304};
    PrefsStore::SetIntArray("i", ints);
    EXPECT_EQ(PrefsStore::GetIntArray("i"), ints);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PrefsArraysTest, VectorArraysKeepComponentOrder) {
    const std::vector<glm::vec2> v2 = {{1, 2}, {-3, 4.5f}};
    const std::vector<glm::vec3> v3 = {{1, 2, 3}, {4, 5, 6}, {0, -0.5f, 7}};
    // Four different components make a swap visible. A swap made alike in writing and reading
    // would still pass the round trip, which is why the stored text is checked at the end too.
    const std::vector<glm::quat> q = {glm::quat(4, 1, 2, 3), glm::quat(1, 0, 0, 0)};
    const std::vector<glm::vec4> c = {{0.1f, 0.2f, 0.3f, 0.4f}};
    PrefsStore::SetVector2Array("v2", v2);
    PrefsStore::SetVector3Array("v3", v3);
    PrefsStore::SetQuaternionArray("q", q);
    PrefsStore::SetColorArray("c", c);
    EXPECT_EQ(PrefsStore::GetVector2Array("v2"), v2);
    EXPECT_EQ(PrefsStore::GetVector3Array("v3"), v3);
    EXPECT_EQ(PrefsStore::GetQuaternionArray("q"), q);
    EXPECT_EQ(PrefsStore::GetColorArray("c"), c);
    // x, y, z, w on disk: the quaternion (w 4; x 1, y 2, z 3) starts with the float 1.
    PrefsStore::SetQuaternionArray("q", {glm::quat(4, 1, 2, 3)});
    EXPECT_EQ(store.GetString("q"), "BgAAgD8AAABAAABAQAAAgEA=");
}

TEST_F(PrefsArraysTest, SingleValuesReadBack) {
    PrefsStore::SetVector2("v2", {1.5f, -2});
    PrefsStore::SetVector3("v3", {1, 2, 3});
    PrefsStore::SetQuaternion("q", glm::quat(0.5f, 0.1f, 0.2f, 0.3f));
    PrefsStore::SetColor("c", {1, 0.5f, 0.25f, 0.75f});
    EXPECT_EQ(PrefsStore::GetVector2("v2"), glm::vec2(1.5f, -2));
    EXPECT_EQ(PrefsStore::GetVector3("v3"), glm::vec3(1, 2, 3));
    EXPECT_EQ(PrefsStore::GetQuaternion("q"), glm::quat(0.5f, 0.1f, 0.2f, 0.3f));
    EXPECT_EQ(PrefsStore::GetColor("c"), glm::vec4(1, 0.5f, 0.25f, 0.75f));
    // The quaternion was built with w = 0.5 as its first argument, yet 0.5 comes last here,
    // because components are stored as x, y, z, w.
    EXPECT_EQ(PrefsStore::GetFloatArray("q"), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.5f}));
    // Surplus components are ignored: the stored (1, 2, 3) reads as (1, 2).
    EXPECT_EQ(PrefsStore::GetVector2("v3"), glm::vec2(1, 2));
}

TEST_F(PrefsArraysTest, ShortOrMissingSingleValuesGiveTheirZeros) {
    // The quaternion's neutral value is the identity and not four zeros, which would be no
    // rotation.
    EXPECT_EQ(PrefsStore::GetQuaternion("none"), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(PrefsStore::GetColor("none"), glm::vec4(0, 0, 0, 0));
    EXPECT_EQ(PrefsStore::GetVector2("none"), glm::vec2(0, 0));
    PrefsStore::SetVector2("two", {1, 2});
    // Two floats are too few for three components, so the whole value falls back to zero; the
    // result is not (1, 2, 0).
    EXPECT_EQ(PrefsStore::GetVector3("two"), glm::vec3(0, 0, 0));
    EXPECT_EQ(PrefsStore::GetQuaternion("two"), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(PrefsStore::GetColor("two"), glm::vec4(0, 0, 0, 0));
    EXPECT_EQ(Errors(), 0);

    EXPECT_EQ(PrefsStore::GetVector3("none", {7, 8, 9}), glm::vec3(7, 8, 9));
    EXPECT_EQ(PrefsStore::GetColor("none", {1, 1, 1, 1}), glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(PrefsStore::GetQuaternion("none", glm::quat(0, 1, 0, 0)), glm::quat(0, 1, 0, 0));
    EXPECT_EQ(PrefsStore::GetVector2("two", {7, 8}), glm::vec2(1, 2));
    // The default stands in for a missing key only. Here the key exists but is too short, so the
    // answer is zero and not (7, 8, 9).
    EXPECT_EQ(PrefsStore::GetVector3("two", {7, 8, 9}), glm::vec3(0, 0, 0));
    // Passing a default to a single-value getter must not create the key, unlike the array
    // defaults in DefaultArraysAreWrittenWhenMissing.
    EXPECT_FALSE(store.HasKey("none"));
}

TEST_F(PrefsArraysTest, BoolArraysReadBackAtEveryLength) {
    // Bits are packed eight to a byte, so the lengths sit on both sides of a byte boundary, with 0
    // for no bits at all and 100 for twelve full bytes and four bits.
    for (std::size_t n : {0u, 1u, 7u, 8u, 9u, 16u, 17u, 100u}) {
        std::vector<bool> bits(n);
        // The pattern is false, true, false, false, true and repeats every five, so neighbouring
        // bytes differ and a mixed-up byte or bit order would show.
        for (std::size_t i = 0; i < n; ++i) bits[i] = (i * 7 + 3) % 5 < 2;
        PrefsStore::SetBoolArray("b", bits);
        EXPECT_EQ(PrefsStore::GetBoolArray("b"), bits) << n;
    }
}

TEST_F(PrefsArraysTest, BoolArrayCountRulesTheLength) {
    store.SetString("b", "AgoAAAD/");  // 02 0A 00 00 00 FF: ten elements, one stored byte
    // The stored byte covers elements 0 to 7; 8 and 9 have no bits and read as false, without
    // shortening the array.
    std::vector<bool> expected(10, true);
    expected[8] = expected[9] = false;
    EXPECT_EQ(PrefsStore::GetBoolArray("b"), expected);
    store.SetString("b", "AgIAAAD/");  // 02 02 00 00 00 FF: two elements, extra bits dropped
    EXPECT_EQ(PrefsStore::GetBoolArray("b"), (std::vector<bool>{true, true}));
}

TEST_F(PrefsArraysTest, TextArraysReadBack) {
    // An empty list and a list with one empty text must stay different, which the stored lengths
    // make possible. Texts may hold '|' because only the first one ends the lengths; the rest is
    // cut by length.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {""},
        {"ab", "c"},
        {"a|b", "|", "||c"},
        {"", "x", ""},
        {"héllo", "日本語", "🙂 ok", "Ğüşİöç"},
    };
    for (const auto& texts : cases) {
        EXPECT_TRUE(PrefsStore::SetStringArray("s", texts));
        EXPECT_EQ(PrefsStore::GetStringArray("s"), texts);
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PrefsArraysTest, TextLengthsAreUtf16Units) {
    // In UTF-8 these take 2, 4 and 1 bytes, but the lengths are 1, 2 and 1: the emoji is a
    // surrogate pair in UTF-16.
    PrefsStore::SetStringArray("s", {"é", "🙂", "a"});
    EXPECT_EQ(store.GetString("s"), "AwECAQ==|é🙂a");  // 03 01 02 01
}

TEST_F(PrefsArraysTest, TextsLongerThan255UnitsAreRefused) {
    EXPECT_TRUE(PrefsStore::SetStringArray("s", {std::string(255, 'x')}));
    EXPECT_EQ(PrefsStore::GetStringArray("s"), std::vector<std::string>{std::string(255, 'x')});

    // The limit comes from storing each length in one byte. 128 emoji make 256 units and are
    // refused although there are only 128 characters; 255 accented letters take 510 bytes but 255
    // units, and pass.
    std::string emoji;
    for (int i = 0; i < 128; ++i) emoji += "🙂";
    std::string accents;
    for (int i = 0; i < 255; ++i) accents += "é";
    EXPECT_TRUE(PrefsStore::SetStringArray("s2", {accents}));
    for (const std::string& tooLong : {std::string(256, 'x'), emoji}) {
        log.Clear();
        // A good text stands before the bad one to show that nothing is written in part: the value
        // saved earlier is still there afterwards.
        EXPECT_FALSE(PrefsStore::SetStringArray("s", {"fine", tooLong}));
        ExpectOnlyError("Strings cannot be longer than 255 characters when setting s");
        EXPECT_EQ(PrefsStore::GetStringArray("s"), std::vector<std::string>{std::string(255, 'x')});
    }
}

TEST_F(PrefsArraysTest, MissingTextEntriesAreRefused) {
    PrefsStore::SetStringArray("s", {"old"});
    // A missing entry has no stored form, so it refuses the whole array; an empty text, tried
    // below, is an ordinary entry.
    const std::vector<std::optional<std::string>> texts = {"a", std::nullopt, "c"};
    EXPECT_FALSE(PrefsStore::SetStringArray("s", texts));
    ExpectOnlyError("Can't save null entries in the string array when setting s");
    EXPECT_EQ(PrefsStore::GetStringArray("s"), std::vector<std::string>{"old"});

    const std::vector<std::optional<std::string>> whole = {"a", "", "c"};
    EXPECT_TRUE(PrefsStore::SetStringArray("s", whole));
    EXPECT_EQ(PrefsStore::GetStringArray("s"), (std::vector<std::string>{"a", "", "c"}));
}

TEST_F(PrefsArraysTest, DamagedOrForeignDataIsRefused) {
    struct Case {
        const char* stored;
        const char* reader;
        std::function<bool()> readsEmpty;
        const char* message;
    };
    const auto floats = [] { return PrefsStore::GetFloatArray("k").empty(); };
    const auto ints = [] { return PrefsStore::GetIntArray("k").empty(); };
    const auto vec2s = [] { return PrefsStore::GetVector2Array("k").empty(); };
    const auto colors = [] { return PrefsStore::GetColorArray("k").empty(); };
    const auto bools = [] { return PrefsStore::GetBoolArray("k").empty(); };
    const auto texts = [] { return PrefsStore::GetStringArray("k").empty(); };
    // The table keeps bare pointers into this string, so it must outlive the cases and stay
    // unchanged.
    const std::string corrupt = "Corrupt preference file for k";
    // Two kinds of refusal are told apart: sound data with another type's tag names the expected
    // type, while data of an impossible shape is called corrupt. The size check comes first:
    // twelve bytes of floats read as Vector2 are corrupt, because 12 is no multiple of 8, while
    // eight bytes get as far as the type check.
    const Case cases[] = {
        {"AAAAgD8AAABA", "Vector2 array", vec2s, "k is not a Vector2 array"},
        {"AAAAgD8AAABAAABAQA==", "Vector2 array", vec2s, corrupt.c_str()},  // 12 bytes: not pairs
        {"AAAAwD8=", "int array", ints, "k is not a Int32 array"},
        {"AQEAAAD/////", "float array", floats, "k is not a Float array"},
        {"BwAAgD8AAAA/AACAPgAAgD8=", "float array", floats, "k is not a Float array"},
        {"AAAAgD8AAABAAABAQAAAgEA=", "color array", colors, "k is not a Color array"},
        {"", "float array", floats, corrupt.c_str()},
        {"AAAAgD8AAABAAA==", "float array", floats, corrupt.c_str()},  // 10 bytes
        {"@@@@", "float array", floats, corrupt.c_str()},
        {"AA=", "float array", floats, corrupt.c_str()},
        {"Aw==|", "float array", floats, corrupt.c_str()},
        {"AgMAAA==", "bool array", bools, corrupt.c_str()},  // 4 bytes
        {"AAAAgD8AAABA", "bool array", bools, "k is not a boolean array"},
        {"Av////8=", "bool array", bools, corrupt.c_str()},  // count -1
        {"Aw|ab", "text array", texts, corrupt.c_str()},
        {"abc", "text array", texts, corrupt.c_str()},
        {"AAAA|x", "text array", texts, "k is not a string array"},
        {"AwIB|ab", "text array", texts, corrupt.c_str()},  // c is missing
        {"A@==|", "text array", texts, corrupt.c_str()},
        {"AwE=|🙂", "text array", texts, corrupt.c_str()},  // one unit asked, a pair stored
    };
    for (const Case& c : cases) {
        log.Clear();
        // Writing straight to the store skips the typed setters, which would never produce most of
        // these texts.
        store.SetString("k", c.stored);
        EXPECT_TRUE(c.readsEmpty()) << c.stored << " as " << c.reader;
        ExpectOnlyError(c.message);
    }
}

TEST_F(PrefsArraysTest, MissingKeysReadEmptyWithoutComplaint) {
    EXPECT_TRUE(PrefsStore::GetFloatArray("k").empty());
    EXPECT_TRUE(PrefsStore::GetIntArray("k").empty());
    EXPECT_TRUE(PrefsStore::GetBoolArray("k").empty());
    EXPECT_TRUE(PrefsStore::GetStringArray("k").empty());
    EXPECT_TRUE(PrefsStore::GetVector2Array("k").empty());
    EXPECT_TRUE(PrefsStore::GetVector3Array("k").empty());
    EXPECT_TRUE(PrefsStore::GetQuaternionArray("k").empty());
    EXPECT_TRUE(PrefsStore::GetColorArray("k").empty());
    // The whole log is checked, not just its errors. A key that exists with an empty text is
    // another matter and is reported as corrupt above.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PrefsArraysTest, FilledDefaultsWriteNothing) {
    // The number after the value is the length to fill: 7 and 3 give three sevens. This form only
    // answers the caller and leaves the store alone.
    EXPECT_EQ(PrefsStore::GetIntArray("k", 7, 3), (std::vector<std::int32_t>{7, 7, 7}));
    EXPECT_EQ(PrefsStore::GetFloatArray("k", 0.5f, 2), (std::vector<float>{0.5f, 0.5f}));
    EXPECT_EQ(PrefsStore::GetBoolArray("k", true, 2), (std::vector<bool>{true, true}));
    EXPECT_EQ(PrefsStore::GetStringArray("k", "x", 2), (std::vector<std::string>{"x", "x"}));
    EXPECT_EQ(PrefsStore::GetVector2Array("k", {1, 2}, 1), (std::vector<glm::vec2>{{1, 2}}));
    EXPECT_TRUE(PrefsStore::GetVector3Array("k", {1, 2, 3}, 0).empty());
    EXPECT_EQ(PrefsStore::GetQuaternionArray("k", glm::quat(1, 0, 0, 0), 1),
              std::vector<glm::quat>(1, glm::quat(1, 0, 0, 0)));
    EXPECT_EQ(PrefsStore::GetColorArray("k", {1, 1, 1, 1}, 1), std::vector<glm::vec4>(1, glm::vec4(1)));
    EXPECT_FALSE(store.HasKey("k"));

    PrefsStore::SetIntArray("k", {4});
    // A stored array wins with its own length; it is not padded to the three elements asked for.
    EXPECT_EQ(PrefsStore::GetIntArray("k", 7, 3), std::vector<std::int32_t>{4});
}

TEST_F(PrefsArraysTest, DefaultArraysAreWrittenWhenMissing) {
    const std::vector<std::int32_t> ints = {1, -1};
    // Given a whole array as default, the getter saves it under the missing key before returning
    // it, so this read has a side effect.
    EXPECT_EQ(PrefsStore::GetIntArray("i", ints), ints);
    EXPECT_EQ(store.GetString("i"), "AQEAAAD/////");
    // The first call stored its default, so this different one is ignored.
    EXPECT_EQ(PrefsStore::GetIntArray("i", std::vector<std::int32_t>{9}), ints);

    EXPECT_EQ(PrefsStore::GetBoolArray("b", {true, false, true}), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(store.GetString("b"), "AgMAAAAF");
    EXPECT_EQ(PrefsStore::GetStringArray("s", {"ab", "c"}), (std::vector<std::string>{"ab", "c"}));
    EXPECT_EQ(store.GetString("s"), "AwIB|abc");
    EXPECT_EQ(PrefsStore::GetVector2Array("v", {{1, 2}, {3, 4}}), (std::vector<glm::vec2>{{1, 2}, {3, 4}}));
    EXPECT_EQ(store.GetString("v"), "BAAAgD8AAABAAABAQAAAgEA=");
    EXPECT_EQ(PrefsStore::GetFloatArray("f", {1.5f}), std::vector<float>{1.5f});
    EXPECT_EQ(store.GetString("f"), "AAAAwD8=");
}

TEST_F(PrefsArraysTest, ShowArrayTypeNamesTheStoredTag) {
    PrefsStore::SetVector3Array("v3", {{1, 2, 3}});
    PrefsStore::SetVector2("v2", {1, 2});
    PrefsStore::SetBoolArray("b", {true});
    PrefsStore::ShowArrayType("v3");
    PrefsStore::ShowArrayType("v2");
    PrefsStore::ShowArrayType("b");
    // A missing key logs nothing, which is why four calls leave three lines.
    PrefsStore::ShowArrayType("missing");
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "v3 is a Vector3 array"));
    // A single Vector2 carries the float tag, so it cannot be told from a float array of two.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "v2 is a Float array"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "b is a Bool array"));
}

}  // namespace
}  // namespace Pello::Data
