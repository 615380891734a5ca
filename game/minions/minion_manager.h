// The crew: minions made from one template per level, their saved counts, merging and the finish run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/flow/scene_singleton.h"
#include "game/minions/ladder_traffic.h"
#include "game/site/level_data.h"

class MinionController;
class VoxelPiece;

class MinionManager : public SceneSingleton<MinionManager> {
public:
    static constexpr float kMergeTime = 0.7f;
    static constexpr float kMergeHeight = 5.0f;

    // Template names; entry i makes minions of level i.
    std::vector<std::string> minionFabs;
    // The roster, in creation order; merged minions leave it when their merge starts.
    std::vector<engine::Ref<MinionController>> currentMinions;
    // Two corners of the ground rectangle where minions appear and gather.
    std::vector<engine::Ref<engine::Transform>> spawnBounds;
    // The level in play, whose climb paths every minion follows.
    std::shared_ptr<const LevelData> siteLevel;
    // Who is on which ladder and who waits, for the whole crew.
    LadderTraffic ladders;

    // "minionLevel0", "minionLevel1", ...: how many minions of that level the player has.
    static std::string MinionLevelKey(int level);

    // The most minions a crew can have, all levels together.
    static int CrewLimit();
    // Restores the saved crew for this level, counts beyond CrewLimit logged and cut, and follows
    // its building to the end phase.
    void Init(const std::shared_ptr<const LevelData>& level);
    int CurrentMinionCount() const { return static_cast<int>(currentMinions.size()); }
    // A level-0 minion, stored at once.
    void AddMinion();
    // The lowest level with three minions to merge, or -1; the highest level never merges.
    int IsMergeAvailable() const;
    void MergeMinions();
    std::vector<int> GetHookerLevels() const;
    // A random point of the spawn rectangle on the ground; x is drawn first.
    glm::vec3 GetSpawnPoint() const;
    // The starting crew, stored for the next level; the minions in play stay.
    void ResetMinionsData();
    void BuildingFinish();

private:
    // A new minion of that level under the manager, not yet in the roster; null (logged) when
    // the level has no usable template.
    MinionController* MakeMinion(int level);
    void CreateMinion(int level);
    void LoadMinions();
    void SaveMinions();
    void MergeMinions(int index);
    void FinishMerge(int newLevel, const glm::vec3& mergePoint, const std::vector<engine::Ref<VoxelPiece>>& pieces,
                     int mergedLevel);
    int LevelCount() const { return static_cast<int>(minionFabs.size()); }

    // Levels of the minions whose merge is under way, still counted in the save until it ends.
    std::vector<int> mergingLevels_;
    // Once the next level's crew is stored, nothing of this level may overwrite it.
    bool crewReset_ = false;
};
