// Remote reads through the installed service, falling back to the caller's default.
#include "game/flow/remote_settings.h"

#include "engine/core/log.h"
#include "game/flow/remote_config_manager.h"

namespace {

// Forwards each read to the installed service, or returns the caller's default when there is none.
// The service is looked up on every call, so one installed later takes effect from the next read,
// and values read earlier are not updated.
const IRemoteConfigService* Service() { return RemoteConfigManager::remoteConfigService.get(); }

}  // namespace

std::string RemoteSettings::Get(const std::string& key, const std::string& defaultValue) {
    // The default is passed on as well, because an installed service may still lack the key.
    return Service() ? Service()->Get(key, defaultValue) : defaultValue;
}

int32_t RemoteSettings::GetInt(const std::string& key, int32_t defaultValue) {
    return Service() ? Service()->GetInt(key, defaultValue) : defaultValue;
}

int64_t RemoteSettings::GetLong(const std::string& key, int64_t defaultValue) {
    return Service() ? Service()->GetLong(key, defaultValue) : defaultValue;
}

bool RemoteSettings::GetBool(const std::string& key, bool defaultValue) {
    return Service() ? Service()->GetBool(key, defaultValue) : defaultValue;
}

float RemoteSettings::GetFloat(const std::string& key, float defaultValue) {
    return Service() ? Service()->GetFloat(key, defaultValue) : defaultValue;
}

double RemoteSettings::GetDouble(const std::string& key, double defaultValue) {
    return Service() ? Service()->GetDouble(key, defaultValue) : defaultValue;
}

void RemoteSettings::GetTestRemoteValue() const {
    // Goes through the same lookup, so without a service it logs the testRemoteValue field.
    engine::Log::Info("TestRemoteValue: " + std::to_string(TestRemoteValue()));
}
