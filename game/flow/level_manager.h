// Picks the level in play from the saved level number and sets the building site up for it.
#pragma once

#include <memory>
#include <vector>

#include "game/flow/scene_singleton.h"
#include "game/site/level_data.h"

class LevelManager : public SceneSingleton<LevelManager> {
public:
    // Level assets are shared read-only data: every game scene holds the same ones.
    using LevelAsset = std::shared_ptr<const LevelData>;

    // In play order; set by the scene.
    std::vector<LevelAsset> allLevels;
    // The first entry of the loop played once every level has been played.
    int repeatIndex = 0;
    // The level in play; one set by the scene is played whatever the saved level number.
    LevelAsset loadedLevel;
    int levelIndex = 0;

    int LevelIndex() const { return levelIndex; }
    // Index into a list of `size` levels for the saved level number; bad input is logged and
    // answered with a valid index.
    int SelectLevel(int currentLevel, int size) const;
    // Chooses the level (unless one is set) and initialises the site for it.
    void Create();

    // The instance's level in play, or null (logged when there is no instance).
    static const LevelData* LoadedLevel();

private:
    void InitSite();
};
