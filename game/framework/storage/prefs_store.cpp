// Scalar values of the typed store: pass-through kinds, bools, 64-bit integers, doubles, timestamps.
#include "game/framework/storage/prefs_store.h"

#include <charconv>

#include "engine/core/culture.h"
#include "engine/core/log.h"
#include "game/framework/storage/double_text.h"
#include "game/framework/storage/prefs_backend.h"

namespace Pello::Data {
namespace {

// Maps richer types onto the three kinds the backend keeps. Bools become the ints 0 and 1, 64-bit
// integers become two ints under suffixed keys, and doubles and timestamps become text, while
// ints, floats and strings pass straight through. Each getter undoes what its setter did, so the
// two must change together. Unreadable text falls back to a default: for doubles the default is
// also written back, for timestamps the stored text stays as it is.
const std::string kLowSuffix = "_lowBits";
const std::string kHighSuffix = "_highBits";

// Accepts only a whole decimal number: "12a", a leading "+" or space, and values beyond 64 bits
// all give nothing.
std::optional<std::int64_t> ParseInt64(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace

bool PrefsStore::SetString(const std::string& key, const std::string& value) {
    return PrefsBackend::SetString(key, value);
}
std::string PrefsStore::GetString(const std::string& key) { return PrefsBackend::GetString(key, ""); }
std::string PrefsStore::GetString(const std::string& key, const std::string& defaultValue) {
    return PrefsBackend::GetString(key, defaultValue);
}

bool PrefsStore::SetInt(const std::string& key, std::int32_t value) { return PrefsBackend::SetInt(key, value); }
std::int32_t PrefsStore::GetInt(const std::string& key) { return PrefsBackend::GetInt(key, 0); }
std::int32_t PrefsStore::GetInt(const std::string& key, std::int32_t defaultValue) {
    return PrefsBackend::GetInt(key, defaultValue);
}

bool PrefsStore::SetFloat(const std::string& key, float value) { return PrefsBackend::SetFloat(key, value); }
float PrefsStore::GetFloat(const std::string& key) { return PrefsBackend::GetFloat(key, 0.0f); }
float PrefsStore::GetFloat(const std::string& key, float defaultValue) {
    return PrefsBackend::GetFloat(key, defaultValue);
}

bool PrefsStore::SetBool(const std::string& name, bool value) { return PrefsBackend::SetInt(name, value ? 1 : 0); }
// Only 1 counts as true; any other stored int, such as 2, reads as false, whatever the default.
bool PrefsStore::GetBool(const std::string& name) { return PrefsBackend::GetInt(name, 0) == 1; }
bool PrefsStore::GetBool(const std::string& name, bool defaultValue) {
    return PrefsBackend::GetInt(name, defaultValue ? 1 : 0) == 1;
}

// 4294967298 is 2^32 + 2 and splits into low 2 and high 1; -1 splits into -1 and -1, since the
// shift keeps the sign.
void PrefsStore::SplitLong(std::int64_t input, std::int32_t& lowBits, std::int32_t& highBits) {
    lowBits = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(input)));
    highBits = static_cast<std::int32_t>(input >> 32);
}

bool PrefsStore::SetLong(const std::string& key, std::int64_t value) {
    std::int32_t low = 0;
    std::int32_t high = 0;
    SplitLong(value, low, high);
    // Both writes run before their results are joined, so a refused low half does not stop the
    // high half from being tried, and each failure is logged under its own key.
    const bool lowWritten = PrefsBackend::SetInt(key + kLowSuffix, low);
    const bool highWritten = PrefsBackend::SetInt(key + kHighSuffix, high);
    return lowWritten && highWritten;
}

std::int64_t PrefsStore::GetLong(const std::string& key) { return GetLong(key, 0); }

std::int64_t PrefsStore::GetLong(const std::string& key, std::int64_t defaultValue) {
    std::int32_t lowDefault = 0;
    std::int32_t highDefault = 0;
    // The default is split the same way, so when both keys are absent the joined halves give back
    // exactly defaultValue.
    SplitLong(defaultValue, lowDefault, highDefault);
    const std::int32_t low = PrefsBackend::GetInt(key + kLowSuffix, lowDefault);
    const std::int32_t high = PrefsBackend::GetInt(key + kHighSuffix, highDefault);
    // Both halves pass through uint32 before widening. Without that a negative low half would fill
    // the upper 32 bits with ones; with it, high 1 and low -1 give 2^33 - 1.
    const std::uint64_t bits = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32) |
                               static_cast<std::uint32_t>(low);
    return static_cast<std::int64_t>(bits);
}

// Kept as text because the store's own float kind would lose digits.
bool PrefsStore::SetDouble(const std::string& key, double value) {
    return PrefsBackend::SetString(key, DoubleText::Format(value));
}

double PrefsStore::GetDouble(const std::string& key, double defaultReturn) {
    // The default is only formatted when the key gives no text to use.
    const std::string text = PrefsBackend::GetString(key, [&] { return DoubleText::Format(defaultReturn); });
    // The current culture matters only for text that fails as an invariant number, as older saves
    // may hold.
    if (auto value = DoubleText::Parse(text, engine::Culture::Current())) return *value;
    engine::Log::Error("Cannot read a number from preference " + key + ": \"" + text + "\"; using " +
                       DoubleText::Format(defaultReturn) + " instead");
    // Writing the default back lets the next read succeed instead of logging the same error again.
    // A refused write is logged by the backend.
    SetDouble(key, defaultReturn);
    return defaultReturn;
}

bool PrefsStore::SetTimestamp(const std::string& timestampKey, Timestamp time) {
    const auto fileTime = FileTime::FromTimestamp(time);
    if (!fileTime) {
        engine::Log::Error("Cannot save timestamp " + timestampKey + ": the time is out of the file time range");
        return false;
    }
    // Tick counts need more than 32 bits, so they are kept as decimal text under a single key.
    return PrefsBackend::SetString(timestampKey, std::to_string(*fileTime));
}

Timestamp PrefsStore::GetTimestamp(const std::string& timestampKey) {
    const Timestamp fallback = FileTime::OneYearBefore(FileTime::Now());
    // Asked first so that a key never saved gives the fallback silently, while text that is
    // present but unreadable, even empty text, is logged.
    if (!PrefsBackend::HasKey(timestampKey)) return fallback;
    const std::string text = PrefsBackend::GetString(timestampKey, "");
    const auto fileTime = ParseInt64(text);
    // A negative number parses, but ToTimestamp refuses it, so it ends in the same error as text
    // that is no number.
    const auto time = fileTime ? FileTime::ToTimestamp(*fileTime) : std::nullopt;
    if (time) return *time;
    engine::Log::Error("Cannot read a timestamp from preference " + timestampKey + ": \"" + text + "\"");
    return fallback;
}

}  // namespace Pello::Data
