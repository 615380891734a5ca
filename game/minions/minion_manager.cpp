// The roster: creating minions, the saved counts per level, spawn points and the finish run.
#include "game/minions/minion_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/economy/pello_upgrade_manager.h"
#include "game/framework/storage/prefs_store.h"
#include "game/minions/minion_controller.h"
#include "game/site/building_manager.h"

using Pello::Data::PrefsStore;

// Keeps the roster of minions and mirrors it in the preferences as one count per level, under keys
// such as minionLevel0. Init recreates the crew from those counts and subscribes to the building's
// events; a hire adds a level-0 minion and saves again. When the building finishes, the minions
// still alive are sent to spawn points. When the end phase starts, the stored counts go back to a
// single level-0 minion and crewReset_ stops later saves from overwriting them.
std::string MinionManager::MinionLevelKey(int level) { return "minionLevel" + std::to_string(level); }

void MinionManager::Init(const std::shared_ptr<const LevelData>& level) {
    // Set before loading, because MakeMinion copies it into each minion it builds.
    siteLevel = level;
    LoadMinions();
    if (BuildingManager* building = BuildingManager::Instance()) {
        building->OnBuildingFinish.Subscribe(this, [this] { BuildingFinish(); });
    }
    BuildingManager::OnEndPhaseStart.Subscribe(this, [this] { ResetMinionsData(); });
}

void MinionManager::AddMinion() {
    CreateMinion(0);
    SaveMinions();
}

std::vector<int> MinionManager::GetHookerLevels() const {
    std::vector<int> levels;
    levels.reserve(currentMinions.size());
    for (const auto& ref : currentMinions) {
        // A reference whose minion is gone resolves to null and is left out, so it counts neither
        // toward merges nor in the save.
        if (const MinionController* minion = ref.Get()) levels.push_back(minion->Level());
    }
    return levels;
}

// Returns the lowest level with at least three minions, or -1. The top level is left out because
// it has no template above it to merge into: with three templates, counts 2, 3, 5 give 1, and
// counts 0, 0, 3 give -1.
int MinionManager::IsMergeAvailable() const {
    std::vector<int> counts(minionFabs.size(), 0);
    for (int level : GetHookerLevels()) {
        if (level >= 0 && level < LevelCount()) ++counts[static_cast<size_t>(level)];
    }
    for (int i = 0; i + 1 < LevelCount(); ++i) {
        if (counts[static_cast<size_t>(i)] >= 3) return i;
    }
    return -1;
}

// Picks x and z separately between the two corners, so the point falls in a rectangle aligned with
// the axes, at height 0 whatever the corners' own heights.
glm::vec3 MinionManager::GetSpawnPoint() const {
    const engine::Transform* a = spawnBounds.size() >= 2 ? spawnBounds[0].Get() : nullptr;
    const engine::Transform* b = spawnBounds.size() >= 2 ? spawnBounds[1].Get() : nullptr;
    if (!a || !b) {
        engine::Log::Error("MinionManager: spawnBounds must hold two corners; minions appear at the origin");
        return glm::vec3(0.0f);
    }
    const glm::vec3 p = a->Position();
    const glm::vec3 q = b->Position();
    const float x = engine::Random::Range(p.x, q.x);
    const float z = engine::Random::Range(p.z, q.z);
    return {x, 0.0f, z};
}

MinionController* MinionManager::MakeMinion(int level) {
    if (level < 0 || level >= LevelCount()) {
        engine::Log::Error("MinionManager: no template for minion level " + std::to_string(level) + " (minionFabs has " +
                           std::to_string(minionFabs.size()) + ")");
        return nullptr;
    }
    const std::string& fab = minionFabs[static_cast<size_t>(level)];
    engine::GameObject* object = engine::Instantiate(fab, &transform());
    MinionController* minion = object ? object->GetComponent<MinionController>() : nullptr;
    if (!minion) {
        engine::Log::Error("MinionManager: template \"" + fab + "\" makes no MinionController");
        // An object without the controller would never enter currentMinions, so it is destroyed
        // here instead of staying under the manager.
        if (object) engine::Destroy(object);
        return nullptr;
    }
    minion->siteLevel = siteLevel;
    return minion;
}

void MinionManager::CreateMinion(int level) {
    MinionController* minion = MakeMinion(level);
    if (!minion) return;
    currentMinions.emplace_back(minion);
    minion->transform().SetPosition(GetSpawnPoint());
}

// Each hire is one level of the Minion upgrade and a merge only shrinks the crew, so its maxLevel
// bounds the crew; with no such upgrade nobody is hired and the starting minion is all there is.
int MinionManager::CrewLimit() {
    const PelloUpgrade* hire = PelloUpgradeManager::GetUpgrade(PelloUpgrade::UpgradeType::Minion);
    // At least 1, which leaves room for the starting minion even if the upgrade's maxLevel is 0.
    return hire ? std::max(hire->maxLevel, 1) : 1;
}

void MinionManager::LoadMinions() {
    int room = CrewLimit();
    for (int i = 0; i < LevelCount(); ++i) {
        // The upper bound shrinks as levels are read: with a limit of 10 and counts of 4 and 3 so
        // far, level 2 is offered 0 to 3. The default of 1 at level 0 supplies the starting minion
        // when nothing is stored.
        const int count = PrefsStore::GetIntWithin(MinionLevelKey(i), i == 0 ? 1 : 0, 0, room);
        room -= count;
        for (int n = 0; n < count; ++n) CreateMinion(i);
    }
}

// Minions on their way into a merge still count as what they were, so a save taken meanwhile
// keeps them.
void MinionManager::SaveMinions() {
    // The old crew is still in currentMinions after a reset, so saving now would write it back.
    if (crewReset_) return;
    std::vector<int> counts(minionFabs.size(), 0);
    for (int level : GetHookerLevels()) {
        if (level >= 0 && level < LevelCount()) ++counts[static_cast<size_t>(level)];
    }
    for (int level : mergingLevels_) ++counts[static_cast<size_t>(level)];
    for (int i = 0; i < LevelCount(); ++i) PrefsStore::SetInt(MinionLevelKey(i), counts[static_cast<size_t>(i)]);
}

void MinionManager::ResetMinionsData() {
    for (int i = 0; i < LevelCount(); ++i) PrefsStore::SetInt(MinionLevelKey(i), i == 0 ? 1 : 0);
    crewReset_ = true;
}

void MinionManager::BuildingFinish() {
    for (const auto& ref : currentMinions) {
        // Draws a new point for each minion, which spreads the crew over the spawn area.
        if (MinionController* minion = ref.Get()) minion->BuildingFinish(GetSpawnPoint());
    }
}
