// Putting the level together in the order of its parts, then checking it as the game will.
#include "tools/level_builder/level_builder.h"

#include "game/site/level_file.h"
#include "tools/level_builder/climb_paths.h"
#include "tools/level_builder/framing.h"
#include "tools/level_builder/scaffold.h"
#include "tools/level_builder/voxel_floors.h"
#include "tools/vox/vox_reader.h"

namespace levelgen {

namespace {

// Ladders to deck k ring the voxels below it and the ones it serves. A model too low for any
// deck still gets ladders onto where the first would be, since a level needs a climb path.
std::vector<Footprint> DeckAreas(const std::vector<Footprint>& footprints) {
    const int top = Scaffold::TopFloor(footprints.size());
    std::vector<Footprint> areas;
    for (int k = 1; k <= std::max(top, 1); ++k) areas.push_back(Scaffold::DeckArea(footprints, k));
    return areas;
}

ModelBounds BoundsOf(const std::vector<Footprint>& areas, const std::vector<Footprint>& footprints) {
    Footprint all = footprints.front();
    for (const Footprint& f : footprints) all = all.Union(f);
    for (const Footprint& a : areas) all = all.Union(a);
    // The scaffold adds one plate on every side.
    return {std::max(-all.x0, all.x1) + 1.0f, std::max(-all.z0, all.z1) + 1.0f, static_cast<float>(footprints.size())};
}

}  // namespace

std::optional<LevelData> LevelBuilder::Build(const vox::Scene& scene, const LevelOptions& options, std::string& error) {
    std::optional<Floors> floors = VoxelFloors::Build(scene, options.order, error);
    if (!floors) return std::nullopt;
    LevelData level;
    level.Colors = std::move(floors->colors);
    level.VoxelFloors = std::move(floors->floors);
    const std::vector<Footprint> areas = DeckAreas(floors->footprints);
    const int top = Scaffold::TopFloor(level.VoxelFloors.size());
    for (int k = 1; k <= top; ++k) level.PlatformFloors.push_back(Scaffold::Deck(areas[static_cast<size_t>(k - 1)], k));
    ClimbPaths::Build(level, areas);
    Framing::Apply(level, BoundsOf(areas, floors->footprints));
    level.SkyColor = options.skyColor;
    level.GroundColor = options.groundColor;
    level.BrickAreaAmount = options.brickAreas;
    level.LineAmount = options.lineAmount;
    if (std::string fault = LevelFile::Check(level); !fault.empty()) {
        error = "the level made from it breaks a content rule: " + fault;
        return std::nullopt;
    }
    return level;
}

std::optional<LevelData> LevelBuilder::FromModel(std::span<const uint8_t> bytes, const std::string& name,
                                                std::string& error) {
    const std::optional<vox::File> file = vox::Reader::Parse(bytes, name, error);
    const std::optional<vox::Scene> scene = file ? vox::SceneBuilder::Build(*file, name, error) : std::nullopt;
    if (!scene) return std::nullopt;
    std::optional<LevelData> level = Build(*scene, {}, error);
    if (!level) {
        error = name + ": " + error;
        return std::nullopt;
    }
    level->name = name;
    return level;
}

}  // namespace levelgen
