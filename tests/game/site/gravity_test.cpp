// The gravity switch: changes at once or over time, and the gravity it was made with comes back.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "game/site/gravity_manager.h"
#include "tests/game/headless_scene.h"

namespace {

class Gravity : public HeadlessScene {
protected:
    Gravity() : HeadlessScene(5) {}
    void SetUp() override {
        HeadlessScene::SetUp();
        // Gravity is set before the manager is created, because the value found at creation is the
        // one a reset returns to.
        engine::Physics::SetGravity(kEarth);
        manager = engine::GameObject::Create("GravityManager")->AddComponent<GravityManager>();
    }
    void TearDown() override {
        HeadlessScene::TearDown();
        // Gravity is global, so it is set again once the scene is gone; otherwise a changed value
        // could reach the next test.
        engine::Physics::SetGravity(kEarth);
    }
    static constexpr glm::vec3 kEarth{0.0f, -9.81f, 0.0f};
    GravityManager* manager = nullptr;
};

TEST_F(Gravity, ChangesAtOnceOrOverTime) {
    // An instant change ignores the duration of 5 seconds.
    manager->ChangeGravity({0.0f, -1.0f, 0.0f}, true, 5.0f);
    EXPECT_EQ(engine::Physics::Gravity(), glm::vec3(0.0f, -1.0f, 0.0f));
    manager->ChangeGravity({0.0f, -5.0f, 0.0f}, false, 1.0f);
    Seconds(0.5f);
    const float midway = engine::Physics::Gravity().y;
    EXPECT_LT(midway, -1.0f);
    EXPECT_GT(midway, -5.0f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(engine::Physics::Gravity().y, -5.0f);
}

TEST_F(Gravity, AnInstantResetRestoresTheGravityOfCreationEvenMidChange) {
    manager->ChangeGravity({0.0f, -1.0f, 0.0f}, false, 2.0f);
    Seconds(0.5f);
    manager->ResetGravity(true, 3.0f);
    EXPECT_EQ(engine::Physics::Gravity(), kEarth);
    // The abandoned change had 1.5 s left. Waiting for 2 s proves that it was stopped and does not
    // overwrite the reset.
    Seconds(2.0f);
    EXPECT_EQ(engine::Physics::Gravity(), kEarth);
}

TEST_F(Gravity, ASceneThatEndsMidChangeLeavesTheGravityAsItFoundIt) {
    manager->ChangeGravity({0.0f, -1.0f, 0.0f}, true, 0.0f);
    engine::Destroy(&manager->gameObject());
    // One frame passes so that the destruction, which puts the gravity back, has taken effect.
    Frame();
    EXPECT_EQ(engine::Physics::Gravity(), kEarth);
}

}  // namespace
