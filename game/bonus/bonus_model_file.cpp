// Reading a bonus model: the .vox scene in game axes, centred on its foot, filled bottom up.
#include "game/bonus/bonus_model_file.h"

#include <algorithm>
#include <map>

#include "tools/vox/vox_scene.h"

namespace {

// The file's colour indices become the model's palette in the order they are first used.
std::map<int, int> UsedColours(const vox::Scene& scene, std::vector<glm::vec4>& colors) {
    std::map<int, int> material;
    for (const vox::SceneVoxel& v : scene.voxels) {
        if (material.count(v.colorIndex)) continue;
        const vox::Rgba c = scene.palette[v.colorIndex];
        material[v.colorIndex] = static_cast<int>(colors.size());
        colors.emplace_back(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f);
    }
    return material;
}

}  // namespace

std::optional<BonusModelData> BonusModelFile::Load(const std::filesystem::path& file, std::string& error) {
    auto scene = vox::SceneBuilder::Load(file, error);
    if (!scene) return std::nullopt;
    if (scene->voxels.size() > kMaxVoxels) {
        error = file.string() + ": " + std::to_string(scene->voxels.size()) + " voxels, more than the " +
                std::to_string(kMaxVoxels) + " a bonus round can fill";
        return std::nullopt;
    }
    BonusModelData model;
    model.name = file.stem().string();
    const std::map<int, int> material = UsedColours(*scene, model.colors);
    const glm::vec3 foot(0.5f * static_cast<float>(scene->min.x + scene->max.x), static_cast<float>(scene->min.y),
                         0.5f * static_cast<float>(scene->min.z + scene->max.z));
    for (const vox::SceneVoxel& v : scene->voxels) {
        const glm::vec3 p = glm::vec3(v.position) - foot + glm::vec3(0.0f, 0.5f, 0.0f);
        model.voxelDatas.push_back({p, material.at(v.colorIndex)});
    }
    // Layer by layer from the ground, each layer from the front row back, left to right.
    std::stable_sort(model.voxelDatas.begin(), model.voxelDatas.end(), [](const HVoxel& a, const HVoxel& b) {
        if (a.Position.y != b.Position.y) return a.Position.y < b.Position.y;
        if (a.Position.z != b.Position.z) return a.Position.z < b.Position.z;
        return a.Position.x < b.Position.x;
    });
    return model;
}

std::optional<std::vector<BonusModelData>> BonusModelFile::LoadAll(const std::filesystem::path& folder,
                                                                   const std::vector<std::string>& names,
                                                                   std::string& error) {
    std::vector<BonusModelData> models;
    for (const std::string& name : names) {
        auto model = Load(folder / name, error);
        if (!model) return std::nullopt;
        models.push_back(std::move(*model));
    }
    return models;
}
