// A playable LevelData from a voxel scene: floors, palette, scaffold, climb paths and framing.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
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
    // A player's own .vox, as bytes, made into a level with the default options; nothing with
    // error = "<name>: <why>" when the bytes are no model or the model makes no level.
    static std::optional<LevelData> FromModel(std::span<const uint8_t> bytes, const std::string& name,
                                              std::string& error);
};

}  // namespace levelgen
