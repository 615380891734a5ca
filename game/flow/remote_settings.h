// Values a remote-configuration service may supply, with this build's defaults.
#pragma once

#include <cstdint>
#include <string>

class RemoteSettings {
public:
    // The default of "TestRemoteValue"; set by the scene.
    int32_t testRemoteValue = 0;

    // Each gives the installed service's value, or the default when no service is installed.
    static std::string Get(const std::string& key, const std::string& defaultValue);
    static int32_t GetInt(const std::string& key, int32_t defaultValue);
    static int64_t GetLong(const std::string& key, int64_t defaultValue);
    static bool GetBool(const std::string& key, bool defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static double GetDouble(const std::string& key, double defaultValue);

    int32_t TestRemoteValue() const { return GetInt("TestRemoteValue", testRemoteValue); }
    // Logs "TestRemoteValue: " and the value.
    void GetTestRemoteValue() const;
};
