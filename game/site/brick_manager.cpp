// Opening the level's brick areas and choosing a line for a minion.
#include "game/site/brick_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/framework/helpers/pello_collection_extensions.h"
#include "game/site/brick_area.h"
#include "game/site/brick_line.h"

// Applies a level's settings to the brick pile and picks lines for minions from it. Init fills
// openedBrickAreas, so it has to run before GetBrickLine can find anything. Switching areas on or
// off and closing their visuals go through the scene's whole list, brickAreas, while initialising
// and choosing a line use only the opened ones.
void BrickManager::Init(const LevelData& level) {
    lineAmount = level.LineAmount;
    brickDistance = level.BrickDistance;
    const int amount = level.BrickAreaAmount;
    // Clamped because the copy below must stay inside brickAreas: with 3 areas in the scene, a
    // level asking for 5 opens all 3, and a negative amount opens none.
    const int open = std::clamp(amount, 0, static_cast<int>(brickAreas.size()));
    if (open < amount) {
        engine::Log::Error("BrickManager: the level opens " + std::to_string(amount) + " brick areas; the scene has " +
                           std::to_string(brickAreas.size()));
    }
    openedBrickAreas.assign(brickAreas.begin(), brickAreas.begin() + open);
    OpenBrickAreas(amount);
}

void BrickManager::OpenBrickAreas(int brickAreaAmount) {
    for (int i = 0; i < static_cast<int>(brickAreas.size()); ++i) {
        if (BrickArea* area = brickAreas[static_cast<size_t>(i)].Get()) area->gameObject().SetActive(i < brickAreaAmount);
    }
    for (const auto& ref : openedBrickAreas) {
        if (BrickArea* area = ref.Get()) area->Init(lineAmount, brickDistance);
    }
}

BrickLine* BrickManager::GetBrickLine(const glm::vec3&) {
    const auto area = PelloCollectionExtensions::GetRandom(openedBrickAreas);
    const auto line = area && area->Get() ? PelloCollectionExtensions::GetRandom((*area)->openedBrickLines)
                                          : std::nullopt;
    // Covers both an empty choice and a chosen line whose object is gone. Callers must be ready
    // for null.
    if (!line || !line->Get()) {
        engine::Log::Error("BrickManager: no open brick line to send a minion to");
        return nullptr;
    }
    return line->Get();
}

void BrickManager::CloseBrickAreaVisual() {
    for (const auto& ref : brickAreas) {
        if (BrickArea* area = ref.Get()) area->CloseVisual();
    }
}
