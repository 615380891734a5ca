// One bonus model built from pooled voxel pieces, opened in order as the round fills it.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/time/routine.h"
#include "game/site/level_data.h"

class VoxelPiece;

class BonusModelController : public engine::Behaviour {
public:
    // Pieces made per frame while the model is created.
    static constexpr int kPiecesPerFrame = 100;
    static constexpr float kInitDelay = 0.1f;

    // Set by the template.
    std::vector<glm::vec4> colors;
    std::vector<HVoxel> voxelDatas;
    // Holds the voxel volume the pieces show through; positions are local to it.
    engine::Ref<engine::Transform> voxelParent;
    // Half the model's extent, for the aim's frame.
    glm::vec3 halfSize{0.0f};

    // Run-time state.
    std::vector<engine::Ref<VoxelPiece>> voxels;
    std::vector<std::shared_ptr<engine::Material>> materials;
    float ratio = 0.0f;
    int lastCount = 0;

    // Reads the saved share, creates the pieces over frames and opens that share of them.
    void Init(std::shared_ptr<engine::Material> materialTemplate);
    // Opens the first count pieces and closes the rest.
    void Fill(int count);
    // Opens up to amount more pieces; the new share (the old one when none was left).
    float Add(int amount);
    // Every piece back to the pool, then the model's object goes.
    void DestroyModel();

    // True once the pieces exist and the saved share is open.
    bool IsReady() const { return ready_; }
    int PieceCount() const { return static_cast<int>(voxels.size()); }
    float Share() const;

private:
    engine::Routine InitRoutine(std::shared_ptr<engine::Material> materialTemplate);
    engine::Routine CreateRoutine(std::shared_ptr<engine::Material> materialTemplate);
    void FitVolume();

    bool ready_ = false;
};
