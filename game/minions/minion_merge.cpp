// Merging three minions of one level into one of the next, which carries all their blocks.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/feedback/haptic_manager.h"
#include "game/feedback/sound_manager.h"
#include "game/framework/wait/wait.h"
#include "game/minions/minion_controller.h"
#include "game/minions/minion_manager.h"

void MinionManager::MergeMinions() {
    const int index = IsMergeAvailable();
    if (index >= 0) MergeMinions(index);
}

// The three leave the roster at once, but their successor joins it only in FinishMerge, kMergeTime
// later. With five candidates, indices 2 and 3 are dropped, leaving 0, 1 and 4.
void MinionManager::MergeMinions(int index) {
    std::vector<MinionController*> candidates;
    for (const auto& ref : currentMinions) {
        MinionController* minion = ref.Get();
        if (minion && minion->Level() == index && !minion->IsMerging()) candidates.push_back(minion);
    }
    if (candidates.size() < 3) return;
    // The first two and the last.
    if (candidates.size() > 3) candidates.erase(candidates.begin() + 2, candidates.end() - 1);
    const int newLevel = candidates[0]->Level() + 1;
    const glm::vec3 mergePoint = GetSpawnPoint() + glm::vec3(0.0f, kMergeHeight, 0.0f);
    std::vector<engine::Ref<VoxelPiece>> collected;
    for (MinionController* minion : candidates) {
        // Gathered before the first StartMerge, so the list does not depend on what merging does
        // to a minion's own pieces.
        collected.insert(collected.end(), minion->Pieces().begin(), minion->Pieces().end());
    }
    for (MinionController* minion : candidates) {
        minion->StartMerge(mergePoint);
        std::erase(currentMinions, engine::Ref<MinionController>(minion));
        // One entry per minion, three per merge, so a save during the wait still counts them.
        mergingLevels_.push_back(index);
    }
    // The manager may be gone when the wait ends, so the callback holds a Ref and checks it.
    engine::Ref<MinionManager> self(this);
    Pello::WaitSystem::Wait::JustWait(kMergeTime)->OnComplete([self, newLevel, mergePoint, collected, index] {
        if (MinionManager* manager = self.Get()) manager->FinishMerge(newLevel, mergePoint, collected, index);
    });
}

void MinionManager::FinishMerge(int newLevel, const glm::vec3& mergePoint,
                                const std::vector<engine::Ref<VoxelPiece>>& pieces, int mergedLevel) {
    for (int n = 0; n < 3; ++n) {
        // Each pass removes one entry: if two merges of level 0 overlap, six entries become three
        // and the other merge stays counted.
        const auto found = std::find(mergingLevels_.begin(), mergingLevels_.end(), mergedLevel);
        if (found != mergingLevels_.end()) mergingLevels_.erase(found);
    }
    HapticManager::PlayMergeHaptic();
    SoundManager::PlaySound(Sounds::Merge);
    if (MinionController* minion = MakeMinion(newLevel)) {
        minion->AddMergePieces(pieces);
        currentMinions.emplace_back(minion);
        minion->transform().SetPosition(mergePoint);
    }
    // Saved only after both changes, so three of the old level become one of the next in a single
    // save.
    SaveMinions();
}
