// Creating, filling and returning the bonus model's pieces.
#include "game/bonus/bonus_model_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/voxel_volume.h"
#include "game/flow/save_data.h"
#include "game/framework/pool/object_pooler.h"
#include "game/site/voxel_piece.h"

// Builds a model out of pooled voxel pieces and opens them in list order. Init starts a routine
// that reads the saved ratio, waits briefly, creates the pieces over several frames and opens the
// saved part; only then does IsReady turn true. After that Add moves lastCount forward, which is
// both the number of opened pieces and the index of the next one. DestroyModel gives the pieces
// back.
void BonusModelController::Init(std::shared_ptr<engine::Material> materialTemplate) {
    ready_ = false;
    StartRoutine(InitRoutine(std::move(materialTemplate)));
}

engine::Routine BonusModelController::InitRoutine(std::shared_ptr<engine::Material> materialTemplate) {
    ratio = SaveData::CurrentModelRatio();
    // Written as a negation so that NaN, which fails every comparison, is caught along with
    // negative values.
    if (!(ratio >= 0.0f)) {
        engine::Log::Error("BonusModelController: saved " + std::string(SaveData::kCurrentModelRatio) + " " +
                           std::to_string(ratio) + " is not a share; the model starts empty");
        ratio = 0.0f;
    }
    co_await engine::WaitSeconds(kInitDelay);
    // Waits for the whole creation, because the number of pieces to open is worked out from the
    // final count.
    co_await StartRoutine(CreateRoutine(std::move(materialTemplate)));
    const float pieces = static_cast<float>(voxels.size());
    // The ratio is capped at 1 and the product cut to a whole number: 0.5 of 1001 pieces opens
    // 500. Fill closes the others, so a pooled piece's earlier state does not matter.
    Fill(static_cast<int>(std::min(ratio, 1.0f) * pieces));
    ready_ = true;
}

engine::Routine BonusModelController::CreateRoutine(std::shared_ptr<engine::Material> materialTemplate) {
    materials.clear();
    const engine::Material base = materialTemplate ? *materialTemplate : engine::Material("Bonus");
    for (const glm::vec4& color : colors) {
        auto material = engine::Material::CopyOf(base);
        // Each colour gets its own copy, leaving the template as it was; the order follows colors,
        // so MaterialID indexes both.
        material->SetColor(color);
        materials.push_back(std::move(material));
    }
    FitVolume();
    engine::Transform* parent = voxelParent ? voxelParent.Get() : &transform();
    voxels.clear();
    voxels.reserve(voxelDatas.size());
    int madeThisFrame = 0;
    for (const HVoxel& voxel : voxelDatas) {
        VoxelPiece* piece = ObjectPooler::GetPooledObject<VoxelPiece>();
        if (!piece) {
            engine::Log::Error("BonusModelController: no voxel piece from the pool; the model stops at " +
                               std::to_string(voxels.size()) + " pieces");
            // The pieces made so far stay, and the share is counted over them alone, so a
            // shortened model can still be completed.
            co_return;
        }
        piece->transform().SetParent(parent);
        // A piece with an unknown material is still placed, without one, to keep the count and the
        // opening order.
        const bool known = voxel.MaterialID >= 0 && voxel.MaterialID < static_cast<int>(materials.size());
        if (!known) {
            engine::Log::Error("BonusModelController: material " + std::to_string(voxel.MaterialID) +
                               " is not one of the model's " + std::to_string(materials.size()) + " colours");
        }
        // Voxel positions are local to the parent, so they are transformed before being handed
        // over.
        piece->SetVoxel(parent->TransformPoint(voxel.Position),
                        known ? materials[static_cast<size_t>(voxel.MaterialID)] : nullptr);
        voxels.emplace_back(piece);
        // 250 voxels are made as 100, 100 and 50 over three frames, which spreads the cost.
        if (++madeThisFrame >= kPiecesPerFrame) {
            madeThisFrame = 0;
            co_await engine::NextFrame();
        }
    }
}

// One cell per voxel over the model's bounds, on the voxel parent.
void BonusModelController::FitVolume() {
    engine::Transform* parent = voxelParent ? voxelParent.Get() : &transform();
    engine::VoxelVolume* volume = parent->gameObject().GetComponent<engine::VoxelVolume>();
    if (!volume) volume = parent->gameObject().AddComponent<engine::VoxelVolume>();
    // With no voxels lo and hi would keep their extreme starting values and give a meaningless
    // size.
    if (voxelDatas.empty()) return;
    glm::vec3 lo(std::numeric_limits<float>::max());
    glm::vec3 hi(std::numeric_limits<float>::lowest());
    for (const HVoxel& voxel : voxelDatas) {
        lo = glm::min(lo, voxel.Position);
        hi = glm::max(hi, voxel.Position);
    }
    // Positions are cell centres one unit apart, so the count is the distance plus one: -2 to 2
    // needs 5 cells. Rounding first keeps a float just under 4 from being cut to 3.
    volume->Resize(glm::ivec3(glm::round(hi - lo)) + 1);
    // Moves back from the first centre to its cell's corner: with a voxel size of 1, -2 becomes
    // -2.5.
    volume->SetOrigin(lo - 0.5f * volume->VoxelSize());
    auto white = engine::Material::CopyOf(engine::Material("BonusVolume"));
    volume->SetMaterial(std::move(white));
}

void BonusModelController::Fill(int count) {
    lastCount = 0;
    for (int i = 0; i < static_cast<int>(voxels.size()); ++i) {
        VoxelPiece* piece = voxels[static_cast<size_t>(i)].Get();
        if (!piece) continue;
        if (i < count) {
            piece->Open();
            ++lastCount;
        } else {
            piece->Close();
        }
    }
}

float BonusModelController::Add(int amount) {
    // A negative amount opens nothing and a large one stops at the end: 10 of 12 open plus 5 gives
    // 12.
    const int end = std::min(PieceCount(), lastCount + std::max(amount, 0));
    for (; lastCount < end; ++lastCount) {
        // A piece that is gone still counts as opened, so the share can reach 1.
        if (VoxelPiece* piece = voxels[static_cast<size_t>(lastCount)].Get()) piece->Open();
    }
    return Share();
}

float BonusModelController::Share() const {
    // An empty model has a share of 0, which avoids dividing by zero and keeps it from passing for
    // complete.
    return voxels.empty() ? 0.0f : static_cast<float>(lastCount) / static_cast<float>(voxels.size());
}

void BonusModelController::DestroyModel() {
    for (const engine::Ref<VoxelPiece>& piece : voxels) {
        // The pieces hang under this model but belong to the pool, so they are given back before
        // the object is destroyed.
        if (VoxelPiece* p = piece.Get()) p->Deactivate();
    }
    voxels.clear();
    engine::Destroy(&gameObject());
}
