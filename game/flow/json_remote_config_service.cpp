// Typed reads over the remote values file, refusing values of the wrong kind or range.
#include "game/flow/json_remote_config_service.h"

#include <fstream>
#include <limits>

#include "engine/core/log.h"

namespace {

// Answers typed reads from one parsed JSON object. Each getter hands Find a key, a kind test and
// the wording for the log, and converts the value only once the test has passed, so a conversion
// never meets a kind it cannot take. Load checks that the root is an object before it builds the
// service.
bool IsText(const nlohmann::json& v) { return v.is_string(); }
bool IsBool(const nlohmann::json& v) { return v.is_boolean(); }
bool IsNumber(const nlohmann::json& v) { return v.is_number(); }
bool IsLong(const nlohmann::json& v) {
    // The parser keeps non-negative integers as unsigned, so only those can exceed the signed
    // range: 9223372036854775808 is refused. A value written 3.0 is a float and is refused too.
    return v.is_number_integer() &&
           (v.is_number_unsigned() ? v.get<uint64_t>() <= uint64_t(std::numeric_limits<int64_t>::max()) : true);
}
bool IsInt(const nlohmann::json& v) {
    // Must come before the signed read: 18446744073709551615 would otherwise turn into -1 and pass
    // the range test below.
    if (!IsLong(v)) return false;
    const int64_t n = v.get<int64_t>();
    return n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max();
}

}  // namespace

std::shared_ptr<const JsonRemoteConfigService> JsonRemoteConfigService::Load(const std::filesystem::path& file) {
    std::error_code ec;
    // With the error code this overload does not throw; a failed check counts as a missing file.
    if (!std::filesystem::exists(file, ec)) return nullptr;
    std::ifstream in(file);
    if (!in) {
        engine::Log::Error(file.string() + ": cannot be read; remote values keep their defaults");
        return nullptr;
    }
    // The false turns exceptions off: broken text yields a discarded value, which fails the object
    // test below just as an array root does.
    nlohmann::json values = nlohmann::json::parse(in, nullptr, false);
    if (!values.is_object()) {
        engine::Log::Error(file.string() + ": not a JSON object; remote values keep their defaults");
        return nullptr;
    }
    return std::make_shared<JsonRemoteConfigService>(std::move(values), file.string());
}

JsonRemoteConfigService::JsonRemoteConfigService(nlohmann::json values, std::string source)
    : values_(std::move(values)), source_(std::move(source)) {}

const nlohmann::json* JsonRemoteConfigService::Find(const std::string& key, bool (*fits)(const nlohmann::json&),
                                                    const char* kind) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    // A JSON null fails all the kind tests, so it is logged and not treated as a missing key.
    if (!fits(*it)) {
        engine::Log::Error(source_ + ": " + key + ": expected " + kind + "; using the default");
        return nullptr;
    }
    // Points into values_, so it is good only while this service lives; the getters copy the value
    // out at once.
    return &*it;
}

std::string JsonRemoteConfigService::Get(const std::string& key, const std::string& defaultValue) const {
    const nlohmann::json* v = Find(key, IsText, "a text");
    return v ? v->get<std::string>() : defaultValue;
}

int32_t JsonRemoteConfigService::GetInt(const std::string& key, int32_t defaultValue) const {
    const nlohmann::json* v = Find(key, IsInt, "a 32-bit integer");
    // The cast loses nothing, since IsInt has already held the value to 32 bits.
    return v ? static_cast<int32_t>(v->get<int64_t>()) : defaultValue;
}

int64_t JsonRemoteConfigService::GetLong(const std::string& key, int64_t defaultValue) const {
    const nlohmann::json* v = Find(key, IsLong, "a 64-bit integer");
    return v ? v->get<int64_t>() : defaultValue;
}

bool JsonRemoteConfigService::GetBool(const std::string& key, bool defaultValue) const {
    const nlohmann::json* v = Find(key, IsBool, "true or false");
    return v ? v->get<bool>() : defaultValue;
}

float JsonRemoteConfigService::GetFloat(const std::string& key, float defaultValue) const {
    // Integers pass this test as well, so a 3 in the file reads as 3.0.
    const nlohmann::json* v = Find(key, IsNumber, "a number");
    return v ? v->get<float>() : defaultValue;
}

double JsonRemoteConfigService::GetDouble(const std::string& key, double defaultValue) const {
    const nlohmann::json* v = Find(key, IsNumber, "a number");
    return v ? v->get<double>() : defaultValue;
}
