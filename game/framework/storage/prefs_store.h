// Typed front of the platform preference store: every saved value of the game goes through it.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "game/framework/storage/file_time.h"

namespace Pello::Data {

// Stored forms are the device's save format and never change: bools as int 1/0, 64-bit integers as
// key + "_lowBits" / key + "_highBits", doubles as invariant round-trip text, timestamps as UTC file
// time text, vectors and typed arrays as Base64 text. Writes return false, with an error logged, when
// the platform store refuses them. Nothing is cached: every read goes to the platform store.
class PrefsStore {
public:
    PrefsStore() = delete;

    static bool SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static bool SetInt(const std::string& key, std::int32_t value);
    static std::int32_t GetInt(const std::string& key);
    static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue);
    static bool SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key);
    static float GetFloat(const std::string& key, float defaultValue);

    // Checked reads of saved numbers. A value below low or above high is clamped into low..high; a NaN
    // or an infinity gives defaultValue. The replacement is written over the bad value and logged once,
    // naming the key, the bad value and the replacement. A missing key gives defaultValue.
    static std::int32_t GetIntWithin(const std::string& key, std::int32_t defaultValue, std::int32_t low,
                                     std::int32_t high);
    static double GetDoubleWithin(const std::string& key, double defaultValue, double low, double high);

    static bool SetBool(const std::string& name, bool value);
    // Only a stored 1 reads as true.
    static bool GetBool(const std::string& name);
    static bool GetBool(const std::string& name, bool defaultValue);

    // Writes key + "_lowBits" first, then key + "_highBits".
    static bool SetLong(const std::string& key, std::int64_t value);
    static std::int64_t GetLong(const std::string& key);
    // Each missing half takes the matching half of defaultValue.
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue);
    static void SplitLong(std::int64_t input, std::int32_t& lowBits, std::int32_t& highBits);

    static bool SetDouble(const std::string& key, double value);
    // Text that no culture reads as a number is logged and replaced by defaultReturn.
    static double GetDouble(const std::string& key, double defaultReturn);

    static bool SetTimestamp(const std::string& timestampKey, Timestamp time);
    template <class Duration>
    static bool SetTimestamp(const std::string& timestampKey, std::chrono::sys_time<Duration> time) {
        return SetTimestamp(timestampKey, std::chrono::floor<Ticks>(time));
    }
    // A missing key gives now minus one calendar year; so does an unreadable one, with an error.
    static Timestamp GetTimestamp(const std::string& timestampKey);

    // Single vectors and colours are stored as Float arrays (tag 0) of 2, 3 or 4 floats.
    static bool SetVector2(const std::string& key, glm::vec2 value);
    static bool SetVector3(const std::string& key, glm::vec3 value);
    static bool SetQuaternion(const std::string& key, glm::quat value);
    // Components r, g, b, a are x, y, z, w.
    static bool SetColor(const std::string& key, glm::vec4 value);
    static glm::vec2 GetVector2(const std::string& key);
    static glm::vec3 GetVector3(const std::string& key);
    static glm::quat GetQuaternion(const std::string& key);
    static glm::vec4 GetColor(const std::string& key);
    static glm::vec2 GetVector2(const std::string& key, glm::vec2 defaultValue);
    static glm::vec3 GetVector3(const std::string& key, glm::vec3 defaultValue);
    static glm::quat GetQuaternion(const std::string& key, glm::quat defaultValue);
    static glm::vec4 GetColor(const std::string& key, glm::vec4 defaultValue);

    // Typed arrays. Each get: the stored elements, or empty when missing or refused (logged);
    // with defaultValue and defaultSize, that many copies when missing (nothing written); with
    // defaultArray, when missing, defaultArray is written under the key and returned.
    static bool SetFloatArray(const std::string& key, const std::vector<float>& array);
    static std::vector<float> GetFloatArray(const std::string& key);
    static std::vector<float> GetFloatArray(const std::string& key, float defaultValue, std::size_t defaultSize);
    static std::vector<float> GetFloatArray(const std::string& key, const std::vector<float>& defaultArray);

    static bool SetIntArray(const std::string& key, const std::vector<std::int32_t>& array);
    static std::vector<std::int32_t> GetIntArray(const std::string& key);
    static std::vector<std::int32_t> GetIntArray(const std::string& key, std::int32_t defaultValue,
                                                 std::size_t defaultSize);
    static std::vector<std::int32_t> GetIntArray(const std::string& key,
                                                 const std::vector<std::int32_t>& defaultArray);

    static bool SetBoolArray(const std::string& key, const std::vector<bool>& array);
    static std::vector<bool> GetBoolArray(const std::string& key);
    static std::vector<bool> GetBoolArray(const std::string& key, bool defaultValue, std::size_t defaultSize);
    static std::vector<bool> GetBoolArray(const std::string& key, const std::vector<bool>& defaultArray);

    // Texts of at most 255 UTF-16 code units; a longer or a missing entry refuses the whole write.
    static bool SetStringArray(const std::string& key, const std::vector<std::string>& array);
    static bool SetStringArray(const std::string& key, std::span<const std::optional<std::string>> array);
    static std::vector<std::string> GetStringArray(const std::string& key);
    static std::vector<std::string> GetStringArray(const std::string& key, const std::string& defaultValue,
                                                   std::size_t defaultSize);
    static std::vector<std::string> GetStringArray(const std::string& key,
                                                   const std::vector<std::string>& defaultArray);

    static bool SetVector2Array(const std::string& key, const std::vector<glm::vec2>& array);
    static std::vector<glm::vec2> GetVector2Array(const std::string& key);
    static std::vector<glm::vec2> GetVector2Array(const std::string& key, glm::vec2 defaultValue,
                                                  std::size_t defaultSize);
    static std::vector<glm::vec2> GetVector2Array(const std::string& key,
                                                  const std::vector<glm::vec2>& defaultArray);

    static bool SetVector3Array(const std::string& key, const std::vector<glm::vec3>& array);
    static std::vector<glm::vec3> GetVector3Array(const std::string& key);
    static std::vector<glm::vec3> GetVector3Array(const std::string& key, glm::vec3 defaultValue,
                                                  std::size_t defaultSize);
    static std::vector<glm::vec3> GetVector3Array(const std::string& key,
                                                  const std::vector<glm::vec3>& defaultArray);

    static bool SetQuaternionArray(const std::string& key, const std::vector<glm::quat>& array);
    static std::vector<glm::quat> GetQuaternionArray(const std::string& key);
    static std::vector<glm::quat> GetQuaternionArray(const std::string& key, glm::quat defaultValue,
                                                     std::size_t defaultSize);
    static std::vector<glm::quat> GetQuaternionArray(const std::string& key,
                                                     const std::vector<glm::quat>& defaultArray);

    static bool SetColorArray(const std::string& key, const std::vector<glm::vec4>& array);
    static std::vector<glm::vec4> GetColorArray(const std::string& key);
    static std::vector<glm::vec4> GetColorArray(const std::string& key, glm::vec4 defaultValue,
                                                std::size_t defaultSize);
    static std::vector<glm::vec4> GetColorArray(const std::string& key,
                                                const std::vector<glm::vec4>& defaultArray);

    // Debugging aid: logs (information) key + " is a " + tag name + " array".
    static void ShowArrayType(const std::string& key);
};

}  // namespace Pello::Data
