// The managers that outlive a level: input, time, settings, economy, analytics and the object pool.
#pragma once

#include <string>

#include "game/economy/economy_content.h"

namespace engine {
class Scene;
}

class PermanentScene {
public:
    static constexpr const char* kName = "PermanentScene";
    static void Build(engine::Scene& scene, const std::string& versionText, bool devMode,
                      const EconomyContent& economy);
};
