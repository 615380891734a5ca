// One voxel of the building: hidden until placed, shown through the building's voxel volume.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/voxel_volume.h"
#include "game/framework/pool/poolable_object.h"

// Tens of thousands of these exist per level, so a piece draws nothing itself: it opens and
// closes its cell in the voxel volume of the nearest object above it that has one.
class VoxelPiece : public PoolableObject {
public:
    engine::Ref<engine::BoxCollider> voxCollider;
    // (voxel floor, index within the floor), set when the piece is handed out.
    glm::ivec2 VoxelID{0};
    // The voxel's (x, z), each truncated toward zero.
    glm::ivec2 CoordID{0};
    glm::vec3 finalPos{0.0f};
    std::shared_ptr<engine::Material> finalMaterial;
    bool IsOpened = false;

    glm::vec3 FinalPos() const { return finalPos; }
    // The volume cell the piece shows through; meaningful once SetVoxel has run.
    glm::ivec3 Cell() const { return cell_; }
    bool HasVolume() const { return static_cast<bool>(volume_); }

    // Call once the piece is below the object holding the volume.
    void SetVoxel(const glm::vec3& worldPosition, std::shared_ptr<engine::Material> material);
    void Open();
    // The collider keeps its state.
    void Close();
    void CloseCollider();
    // Hidden and switched off where it stands until the pool takes it back with the scene: an
    // interior piece no one can see. Handing it to the pool now would cost more than it saves,
    // since the building takes its pieces back in creation order.
    void Cull();
    bool IsCulled() const;

    void Init() override;
    void CleanUp() override;

private:
    void BindVolume();

    engine::Ref<engine::VoxelVolume> volume_;
    glm::ivec3 cell_{0};
};
