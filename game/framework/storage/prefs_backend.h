// The typed store's one door to the platform store: no store, refused writes, values of other kinds logged.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Pello::Data {

class PrefsBackend {
public:
    PrefsBackend() = delete;

    static bool HasKey(const std::string& key);
    // A value of another kind under the key is logged and replaced by defaultValue.
    static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    // The default made only when it is used: for defaults that cost something to write out.
    static std::string GetString(const std::string& key, const std::function<std::string()>& makeDefault);

    // False, with an error naming the key, when there is no store or it refused the write.
    static bool SetInt(const std::string& key, std::int32_t value);
    static bool SetFloat(const std::string& key, float value);
    static bool SetString(const std::string& key, const std::string& value);
};

}  // namespace Pello::Data
