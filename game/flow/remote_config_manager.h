// Holds the installed remote-configuration service; none until a provider installs one.
#pragma once

#include <memory>

#include "game/flow/i_remote_config_service.h"

class RemoteConfigManager {
public:
    RemoteConfigManager() = delete;

    static inline std::shared_ptr<const IRemoteConfigService> remoteConfigService;

    // Installs our provider when its file is in the data folder; otherwise leaves none.
    static void Initialize();
};
