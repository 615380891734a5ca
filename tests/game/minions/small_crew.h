// A crew of level-0 minions on a bare scene, for tests of what buys into or reads the roster.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "game/minions/minion_manager.h"
#include "game/minions/minion_templates.h"

// Two minion levels (stacks 3 and 6), two spawn corners, and the saved count of level-0 minions.
inline MinionManager* MakeSmallCrew(engine::KeyValueStore& store, int levelZeroMinions) {
    MinionTemplates::Register(engine::World::Current().Templates(), {{0, 3, 1.0f, 3}, {1, 6, 1.0f, 9}});
    auto* minions = engine::GameObject::Create("MinionManager")->AddComponent<MinionManager>();
    minions->minionFabs = MinionTemplates::Names(engine::World::Current().Templates());
    for (float corner : {-5.0f, 5.0f}) {
        engine::Transform& bound = engine::GameObject::Create("spawnBound")->transform();
        bound.SetPosition({corner, 0.0f, corner});
        minions->spawnBounds.emplace_back(&bound);
    }
    store.SetInt(MinionManager::MinionLevelKey(0), levelZeroMinions);
    minions->Init({});
    return minions;
}
