// A headless world with the pool, the voxel piece and ball templates, and small bonus models made in code.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/bonus/bonus_model_data.h"
#include "game/bonus/bonus_templates.h"
#include "game/framework/pool/object_pooler.h"
#include "game/site/site_templates.h"
#include "tests/game/headless_scene.h"

class BonusTest : public HeadlessScene {
protected:
    BonusTest() : HeadlessScene(11) {}

    void SetUp() override {
        HeadlessScene::SetUp();
        engine::GameObject::Create("ObjectPooler")->AddComponent<ObjectPooler>();
        SiteTemplates::Install();
    }

    // `count` voxels in rows of ten, ten rows a layer, all of colour 0.
    static BonusModelData Model(const std::string& name, int count) {
        BonusModelData model;
        model.name = name;
        model.colors = {{1.0f, 0.5f, 0.5f, 1.0f}};
        for (int i = 0; i < count; ++i) {
            model.voxelDatas.push_back({glm::vec3(i % 10, 0.5f + i / 100, (i / 10) % 10), 0});
        }
        return model;
    }
};
