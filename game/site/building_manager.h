// The building of one level: a hidden piece per voxel, handed out and placed in build order.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/voxel_volume.h"
#include "engine/time/routine.h"
#include "game/flow/scene_singleton.h"
#include "game/flow/touch_input.h"
#include "game/site/level_data.h"

class VoxelPiece;

// The pieces show through one voxel volume on this object; the pieces are its children.
class BuildingManager : public SceneSingleton<BuildingManager> {
public:
    // Larger grids are refused as bad content rather than allocated.
    static constexpr long long kMaxVolumeCells = 1LL << 24;
    static constexpr int kPiecesPerFrame = 1000;
    // The finale's debris floats in this share of the gravity for kFloatSeconds after a blow.
    static constexpr float kFloatGravity = 0.15f;
    static constexpr float kFloatSeconds = 0.6f;
    static constexpr float kFallBackSeconds = 1.0f;
    // Wait-system seconds from a placed voxel to the add-minion lesson's prompt.
    static constexpr float kMinionLessonDelay = 2.0f;

    // Fired once, when the last voxel is placed.
    engine::Event<> OnBuildingFinish;
    // Shows (isEnable) or hides the upgrade panel: once the building is set up, and when the
    // end phase starts.
    static inline engine::Event<bool, bool> SetUpgradePanelStatus;
    // The floor being built changed: the camera frames floor `floor` of `floorCount`.
    static inline engine::Event<int, int> OnReframe;
    // The end phase has begun: the level counts as done and its crew is stored afresh.
    static inline engine::Event<> OnEndPhaseStart;

    // The end phase's touches; set by the scene.
    TouchInput touchInput;

    std::vector<glm::vec4> colors;
    // The building's own copy of the level's floors: the level asset stays shared and unchanged.
    std::vector<VoxelFloor> voxelFloors;
    // Set in the scene; a plain white material when left empty.
    std::shared_ptr<engine::Material> materialTemplate;
    std::vector<std::shared_ptr<engine::Material>> materials;
    float ratio = 0.0f;
    int currentFloorId = 0;
    int totalVoxelCount = 0;
    int openedVoxelCount = 0;
    int currentVoxelId = 0;
    bool didLevelEndRoutineStart = false;
    bool isModelCompleted = false;

    void Init(const LevelData& level);
    // The next voxel in build order, or null once every voxel has been handed out.
    VoxelPiece* GiveVoxel();
    void AddVoxel(const glm::ivec2& id);
    void CloseVoxelColliders(int floorId);
    void CloseUnSeenVoxels(int startID, int endID);
    void CalculateRatio();
    void IncreaseOpenedVoxelCount();
    void OpenAll();
    // Where the first `count` pieces in build order end: (floor, pieces opened on it). Past the
    // last piece: (floor count, 0).
    static glm::ivec2 RestorePoint(const std::vector<VoxelFloor>& floors, int count);

    int CurrentFloorId() const { return currentFloorId; }
    // Lets the platforms react to the new floor.
    void SetCurrentFloorId(int value);
    VoxelFloor* currentFloor();
    engine::VoxelVolume* Volume() const { return volume_.Get(); }
    // True once set-up has told the game that the site is ready.
    bool IsSetUp() const { return isSetUp_; }

    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine InitRoutine();
    engine::Routine CreateRoutine();
    engine::Routine CreateRoutineFloorRoutine(int floor);
    engine::Routine StartTapTapRoutine();
    engine::Routine LevelEndRoutine();
    void CreateMaterials();
    // Moves the gameplay camera's target to the current floor.
    void ReframeCamera();
    void FitVolume();
    void Fill(int count);
    void FillFinished();
    void CloseBelowCurrentPlatformFloor();
    void CloseLoadVoxelColliders(int lastFloor);
    void CloseCollidersOf(int firstFloor, int lastFloor);
    void SaveRatio();
    void FinishModel();
    void RunEndPhaseFrame();
    void FloatDebris();

    engine::Ref<engine::VoxelVolume> volume_;
    bool isSetUp_ = false;
    int debrisFloats_ = 0;
};
