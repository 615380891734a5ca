// Building set-up: the level's floors and palette, one pooled piece per voxel, then the restore.
#include "game/site/building_manager.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_data.h"
#include "game/flow/time_manager.h"
#include "game/framework/pool/object_pooler.h"
#include "game/site/platform_manager.h"
#include "game/site/voxel_piece.h"

void BuildingManager::Init(const LevelData& level) {
    voxelFloors = level.VoxelFloors;
    colors = level.Colors;
    ratio = SaveData::CurrentModelRatio();
    // A share below 0 (or not a number) would open a negative count and index before the floor.
    if (!(ratio >= 0.0f)) {
        engine::Log::Error("BuildingManager: saved " + std::string(SaveData::kCurrentModelRatio) + " " +
                           std::to_string(ratio) + " is not a share; the model starts afresh");
        ratio = 0.0f;
    }
    totalVoxelCount = level.VoxelCount();
    if (ratio >= 1.0f) {
        openedVoxelCount = totalVoxelCount;
        if (TimeManager* time = TimeManager::Instance()) time->PauseTapSpeed();
    } else {
        openedVoxelCount = static_cast<int>(std::floor(ratio * static_cast<float>(totalVoxelCount)));
    }
    StartRoutine(InitRoutine());
}

engine::Routine BuildingManager::InitRoutine() {
    CreateMaterials();
    FitVolume();
    co_await StartRoutine(CreateRoutine());
    // The main menu comes one frame after the scene loads and must come before play starts;
    // a small model is ready within that frame, so set-up always takes one frame more.
    co_await engine::NextFrame();
    // A model saved as finished was closed within the second before its end phase: finish it.
    const bool finished = ratio >= 1.0f;
    if (finished) {
        FillFinished();
    } else {
        Fill(openedVoxelCount);
    }
    ReframeCamera();
    if (PlatformManager* platforms = PlatformManager::Instance()) platforms->OpenSavedPlatforms();
    isSetUp_ = true;
    SetUpgradePanelStatus.Invoke(!finished, true);
    GameManager::SiteReady();
    if (finished) StartRoutine(StartTapTapRoutine());
}

void BuildingManager::CreateMaterials() {
    materials.clear();
    const engine::Material base = materialTemplate ? *materialTemplate : engine::Material("Building");
    for (const glm::vec4& color : colors) {
        auto material = engine::Material::CopyOf(base);
        material->SetColor(color);
        materials.push_back(std::move(material));
    }
}

// One grid cell per voxel, spanning the model; the palette colours are in the voxels, so the
// volume's own material stays white.
void BuildingManager::FitVolume() {
    engine::VoxelVolume* volume = gameObject().GetComponent<engine::VoxelVolume>();
    if (!volume) volume = gameObject().AddComponent<engine::VoxelVolume>();
    volume_ = volume;
    glm::vec3 lo(std::numeric_limits<float>::max());
    glm::vec3 hi(std::numeric_limits<float>::lowest());
    for (const VoxelFloor& floor : voxelFloors) {
        for (const HVoxel& voxel : floor.VoxelDatas) {
            const glm::vec3 local = transform().InverseTransformPoint(voxel.Position);
            lo = glm::min(lo, local);
            hi = glm::max(hi, local);
        }
    }
    if (lo.x > hi.x) return;
    const glm::ivec3 size = glm::ivec3(glm::round(hi - lo)) + 1;
    const long long cells = 1LL * size.x * size.y * size.z;
    if (cells > kMaxVolumeCells) {
        engine::Log::Error("BuildingManager: the model spans " + std::to_string(cells) +
                           " cells, more than " + std::to_string(kMaxVolumeCells) + "; it is not drawn");
        return;
    }
    volume->Resize(size);
    volume->SetOrigin(lo - 0.5f * volume->VoxelSize());
    auto white = engine::Material::CopyOf(materialTemplate ? *materialTemplate : engine::Material("Building"));
    white->SetColor(engine::Color(1.0f));
    volume->SetMaterial(std::move(white));
}

// Every floor at once, each one waited for in order.
engine::Routine BuildingManager::CreateRoutine() {
    std::vector<engine::RoutineHandle> floors;
    for (int f = 0; f < static_cast<int>(voxelFloors.size()); ++f) {
        floors.push_back(StartRoutine(CreateRoutineFloorRoutine(f)));
    }
    for (const engine::RoutineHandle& floor : floors) {
        if (floor.IsRunning()) co_await floor;
    }
}

// Each floor's pieces sit under a floor object of their own: culling and returning pieces to
// the pool take them out of a list of one floor rather than of the whole model.
engine::Routine BuildingManager::CreateRoutineFloorRoutine(int f) {
    const engine::Ref<engine::Transform> floorParent(
        &engine::GameObject::Create("Floor " + std::to_string(f), &transform())->transform());
    voxelFloors[f].VoxelPieces.clear();
    voxelFloors[f].OpenedPieces = 0;
    int madeThisFrame = 0;
    const size_t count = voxelFloors[f].VoxelDatas.size();
    voxelFloors[f].VoxelPieces.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        VoxelPiece* piece = ObjectPooler::GetPooledObject<VoxelPiece>();
        if (!piece) {
            engine::Log::Error("BuildingManager: no voxel piece from the pool; floor " + std::to_string(f) +
                               " stops at " + std::to_string(i) + " pieces");
            co_return;
        }
        const HVoxel& voxel = voxelFloors[f].VoxelDatas[i];
        piece->transform().SetParent(floorParent.Get());
        const bool known = voxel.MaterialID >= 0 && voxel.MaterialID < static_cast<int>(materials.size());
        piece->SetVoxel(voxel.Position, known ? materials[static_cast<size_t>(voxel.MaterialID)] : nullptr);
        voxelFloors[f].VoxelPieces.emplace_back(piece);
        piece->CoordID = glm::ivec2(static_cast<int>(voxel.Position.x), static_cast<int>(voxel.Position.z));
        if (++madeThisFrame >= kPiecesPerFrame) {
            madeThisFrame = 0;
            co_await engine::NextFrame();
        }
    }
}

void BuildingManager::SetCurrentFloorId(int value) {
    currentFloorId = value;
    if (PlatformManager* platforms = PlatformManager::Instance()) platforms->CheckPlatforms(value);
}

void BuildingManager::ReframeCamera() { OnReframe.Invoke(currentFloorId, static_cast<int>(voxelFloors.size())); }

VoxelFloor* BuildingManager::currentFloor() {
    if (currentFloorId < 0 || currentFloorId >= static_cast<int>(voxelFloors.size())) return nullptr;
    return &voxelFloors[static_cast<size_t>(currentFloorId)];
}

void BuildingManager::OnDestroy() {
    // A building that was never set up has no share of its own to save.
    if (isModelCompleted) {
        SaveData::SetCurrentModelRatio(0.0f);
    } else if (totalVoxelCount > 0) {
        SaveRatio();
    }
}
