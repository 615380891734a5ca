// The real scenes on the test levels, with the shipped economy and a bonus round owed after
// each, of the shipped cake.
#pragma once

#include "engine/physics/physics_world.h"
#include "game/bonus/bonus_model_file.h"
#include "tests/game/scenes/shipped_scenes_fixture.h"

// Adds physics and a bonus-ready boot to the shipped scenes fixture. SetUp hooks the physics world
// into the fixed step, and a test then calls BootWithBonus itself, which loads the content from
// the source tree, registers it and boots the scenes.
class BonusScenesTest : public ShippedScenesTest {
protected:
    void SetUp() override {
        ShippedScenesTest::SetUp();
        runtime.AddHook(engine::Runtime::Phase::FixedStep, [this] { physics.Step(engine::Time::FixedDeltaTime()); });
    }
    void BootWithBonus() {
        const std::filesystem::path root(VC_SOURCE_DIR);
        std::string error;
        auto levels = LevelFile::LoadList(root / "tests/fixtures/levels", error);
        auto models = BonusModelFile::LoadAll(root / "assets" / BonusModelFile::kFolder, {"cake.vox"}, error);
        auto economy = EconomyContent::Load(root / "assets/data", error);
        // Stops before an empty result is dereferenced below. It leaves only this function, so
        // callers wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(levels && models && economy) << error;
        GameContent content;
        content.economy = std::move(*economy);
        content.levels = std::move(*levels);
        // Set after the move above, which would overwrite it.
        content.levels.bonusEvery = 1;
        content.bonusModels = std::move(*models);
        GameScenes::Register(engine::World::Current().Scenes(), std::move(content));
        GameScenes::Boot(engine::World::Current().Scenes());
    }

    engine::PhysicsWorld physics;
};
