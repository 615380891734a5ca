// The managers that outlive a level: input, time, settings, economy, analytics, the object pool and sound.
#pragma once

#include <string>

#include "game/economy/economy_content.h"
#include "game/feedback/audio_bank.h"

namespace engine {
class Scene;
}

class PermanentScene {
public:
    static constexpr const char* kName = "PermanentScene";
    static void Build(engine::Scene& scene, const std::string& versionText, bool devMode,
                      const EconomyContent& economy, const AudioBank& audio);
};
