// The bonus round's templates, as an editor would have authored them: one per bonus model, the
// cannon ball, and their pool entry.
#pragma once

#include <string>
#include <vector>

#include "game/bonus/bonus_model_data.h"

namespace engine {
class TemplateLibrary;
}

class BonusTemplates {
public:
    BonusTemplates() = delete;

    static constexpr const char* kBullet = "BonusBullet";
    static constexpr const char* kVoxels = "Voxels";
    static constexpr const char* kVisual = "Visual";

    // "BonusCake" for the model called "cake".
    static std::string Name(const BonusModelData& model);
    // Registers (or replaces) a template per model and the ball; returns the model templates' names in order.
    static std::vector<std::string> Register(engine::TemplateLibrary& templates, const std::vector<BonusModelData>& models);
    // Register for the current world, and the ball's pool entry unless it was listed already.
    static std::vector<std::string> Install(const std::vector<BonusModelData>& models);
};
