// The scaffold platforms of the level: built hidden, shown as the building rises, blown up at the end.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "game/flow/scene_singleton.h"
#include "game/site/deck_meshes.h"
#include "game/site/level_data.h"

class PlatformController;

class PlatformManager : public SceneSingleton<PlatformManager> {
public:
    static constexpr float kCleanUpDelay = 2.0f;

    // The template copied for each platform; set in the scene.
    std::string platformFab = "Platform";
    // Standing platforms, bottom to top: index k - 1 for platform floor k.
    std::vector<engine::Ref<PlatformController>> platforms;
    std::vector<engine::Ref<PlatformController>> destroyedPlatforms;
    int currentFloorID = 0;
    bool isLevelCompleted = false;
    int platformId = 0;
    // The merged meshes of the standing decks, one set per layout.
    DeckMeshes deckMeshes;
    // Off, platforms set up afterwards draw every part on its own: for comparing pictures and
    // timings.
    static inline bool mergeStandingDecks = true;

    void Init(const LevelData& level);
    // Called with every new voxel floor of the building.
    void CheckPlatforms(int floorId);
    void OpenSavedPlatforms();
    void DestroyLastPlatform();
    bool IsLevelCompleted() const { return platforms.empty(); }
    void OpenPlatform();
    void OpenAllPlatforms();

    void Update() override;

private:
    engine::Routine CleanUpDestroyed();
    PlatformController* At(int index) const;
};
