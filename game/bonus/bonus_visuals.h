// The finished, smooth look of each bonus model, built from the renderer's procedural shapes in
// the model's own voxel units so it stands exactly where the voxels stood.
#pragma once

#include "engine/core/transform.h"
#include "game/bonus/bonus_model_data.h"

class BonusVisuals {
public:
    BonusVisuals() = delete;

    // Builds the cake, earth or hamburger look under `parent`; false (nothing built) for another
    // name (the girl is a rig of her own, BonusGirlRig).
    static bool Build(const BonusModelData& model, engine::Transform& parent);

    static void Cake(const BonusModelData& model, engine::Transform& parent);
    static void Earth(const BonusModelData& model, engine::Transform& parent);
    static void Hamburger(const BonusModelData& model, engine::Transform& parent);
};
