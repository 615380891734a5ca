// Finds the remote values of this build: the data folder's remote_config.json, when present.
#include "game/flow/remote_config_manager.h"

#include "engine/storage/data_folder.h"
#include "game/flow/json_remote_config_service.h"

void RemoteConfigManager::Initialize() {
    remoteConfigService = JsonRemoteConfigService::Load(engine::DataFolder::Path() / JsonRemoteConfigService::kFileName);
}
