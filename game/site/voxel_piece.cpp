// Placing, showing and hiding one voxel piece, and its pool hooks.
#include "game/site/voxel_piece.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

void VoxelPiece::SetVoxel(const glm::vec3& worldPosition, std::shared_ptr<engine::Material> material) {
    transform().SetPosition(worldPosition);
    finalPos = worldPosition;
    finalMaterial = std::move(material);
    BindVolume();
    if (voxCollider && voxCollider->Registered()) voxCollider->Refresh();
}

void VoxelPiece::BindVolume() {
    engine::Transform* parent = transform().Parent();
    volume_ = parent ? parent->gameObject().GetComponentInParent<engine::VoxelVolume>() : nullptr;
    engine::VoxelVolume* volume = volume_.Get();
    if (!volume) return;
    const glm::vec3 local = volume->transform().InverseTransformPoint(finalPos);
    cell_ = glm::ivec3(glm::floor((local - volume->Origin()) / volume->VoxelSize()));
    if (glm::any(glm::lessThan(cell_, glm::ivec3(0))) || glm::any(glm::greaterThanEqual(cell_, volume->Size()))) {
        volume_ = nullptr;
        return;
    }
    const engine::Color color = finalMaterial ? finalMaterial->GetColor() : engine::Color(1.0f);
    volume->SetVoxel(cell_, engine::ToColor32(color), IsOpened);
}

void VoxelPiece::Open() {
    IsOpened = true;
    // An interior piece culled while a minion carried it still counts, but stays unseen.
    if (IsCulled()) return;
    if (voxCollider) voxCollider->SetEnabled(true);
    if (engine::VoxelVolume* volume = volume_.Get()) volume->Open(cell_);
}

void VoxelPiece::Close() {
    if (engine::VoxelVolume* volume = volume_.Get()) volume->Close(cell_);
    IsOpened = false;
}

void VoxelPiece::CloseCollider() {
    if (voxCollider) voxCollider->SetEnabled(false);
}

void VoxelPiece::Cull() {
    Close();
    CloseCollider();
    gameObject().SetActive(false);
}

bool VoxelPiece::IsCulled() const { return !gameObject().ActiveSelf(); }

void VoxelPiece::Init() {
    Close();
    CloseCollider();
    // A new use shows through whichever volume SetVoxel finds next.
    volume_ = nullptr;
}

// Keeps the volume: a resting piece that is still placed later shows in the same cell.
void VoxelPiece::CleanUp() {
    Close();
    CloseCollider();
}
