// Bonus model files: a .vox model read into a BonusModelData, checked as the game needs it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/bonus/bonus_model_data.h"

class BonusModelFile {
public:
    // A round opens every voxel within about 40 seconds of firing; larger models are refused.
    static constexpr size_t kMaxVoxels = 20000;
    // Under the content folder.
    static constexpr const char* kFolder = "models/bonus";

    // The model, or nothing with error = "<file>: <what is wrong>".
    static std::optional<BonusModelData> Load(const std::filesystem::path& file, std::string& error);
    // Every named model of the folder, in the given order; stops at the first bad one.
    static std::optional<std::vector<BonusModelData>> LoadAll(const std::filesystem::path& folder,
                                                              const std::vector<std::string>& names,
                                                              std::string& error);
};
