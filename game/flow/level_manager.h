// Picks the level in play from the saved level number and hands it to the site's set-up.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/flow/scene_singleton.h"

// The level asset is the site's type; the flow only picks one and passes it on.
class LevelData;

class LevelManager : public SceneSingleton<LevelManager> {
public:
    // Level assets are shared read-only data: every game scene holds the same ones.
    using LevelAsset = std::shared_ptr<const LevelData>;
    // Sets the site up for the chosen level, in the level start's fixed order; set by the scene.
    using SiteSetUp = std::function<void(const LevelAsset&)>;

    // In play order; set by the scene.
    std::vector<LevelAsset> allLevels;
    // The first entry of the loop played once every level has been played.
    int repeatIndex = 0;
    // A bonus round follows every bonusEvery-th level; 0 plays none. Set by the scene.
    int bonusEvery = 0;
    // The level in play; one set by the scene is played whatever the saved level number.
    LevelAsset loadedLevel;
    int levelIndex = 0;
    SiteSetUp setUpSite;

    int LevelIndex() const { return levelIndex; }
    // Index into a list of `size` levels for the saved level number; bad input is logged and
    // answered with a valid index.
    int SelectLevel(int currentLevel, int size) const;
    // Chooses the level (unless one is set) and hands it to the site's set-up.
    void Create();
    // Whether finishing the finishedLevels-th level (counted from 1) earns a bonus round.
    bool EarnsBonusRound(int finishedLevels) const;
    // The level count was just raised to finishedLevels: owe the bonus round it earns, saved in
    // the same frame as the count, so a restart cannot skip or repeat it.
    static void LevelCounted(int finishedLevels);

    // The instance's level in play, or null (logged when there is no instance).
    static const LevelData* LoadedLevel();
};
