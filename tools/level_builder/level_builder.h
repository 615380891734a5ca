// A playable LevelData from a voxel scene: floors, palette, scaffold, climb paths and framing.
#pragma once

#include <optional>
#include <string>

#include "game/site/level_data.h"
#include "tools/level_builder/level_options.h"
#include "tools/vox/vox_scene.h"

namespace levelgen {

class LevelBuilder {
public:
    // The level, or nothing with error saying why the model cannot make one. The level passes
    // LevelFile::Check.
    static std::optional<LevelData> Build(const vox::Scene& scene, const LevelOptions& options, std::string& error);
};

}  // namespace levelgen
