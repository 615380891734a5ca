// What a remote-configuration provider offers: typed reads of a key with a default.
#pragma once

#include <cstdint>
#include <string>

class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;

    virtual std::string Get(const std::string& key, const std::string& defaultValue) const = 0;
    virtual int32_t GetInt(const std::string& key, int32_t defaultValue) const = 0;
    virtual int64_t GetLong(const std::string& key, int64_t defaultValue) const = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual double GetDouble(const std::string& key, double defaultValue) const = 0;
};
