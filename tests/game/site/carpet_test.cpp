// The carpet machine: its head and levers, one run's timeline and texture scroll, and the runway
// that rolls the carpet out to the building's front in a few runs once the level is complete.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "game/flow/game_manager.h"
#include "game/site/building_manager.h"
#include "game/site/carpet_controller.h"
#include "game/site/carpet_head.h"
#include "game/site/carpet_rope_animation.h"
#include "game/site/carpet_runway.h"
#include "game/site/decoration_templates.h"
#include "game/site/level_data.h"
#include "tests/game/headless_scene.h"

namespace {

// A w x d ground floor centred on x = 0, its front row at z = front + 0.5, and a porch of
// depth `porch` in front of its middle three columns.
LevelData House(int w, int d, float front, int porch = 0, float brickDistance = 30.0f) {
    LevelData level;
    level.BrickDistance = brickDistance;
    VoxelFloor floor;
    for (int k = 0; k < d; ++k) {
        // Voxel centres are half a unit behind the wall face. For w = 9 and front = -4, x runs
        // from -4 to 4 and the first row lies at z = -3.5.
        for (int i = 0; i < w; ++i) floor.VoxelDatas.push_back({{i - 0.5f * (w - 1), 0.5f, front + 0.5f + k}, 0});
    }
    // Each porch row lies one unit further forward. With front = -4 and a porch of 2 the rows are
    // at -4.5 and -5.5, so the foremost face is at -6.
    for (int k = 1; k <= porch; ++k) {
        for (int i = -1; i <= 1; ++i) floor.VoxelDatas.push_back({{static_cast<float>(i), 0.5f, front + 0.5f - k}, 0});
    }
    level.VoxelFloors.push_back(std::move(floor));
    return level;
}

class Carpet : public HeadlessScene {
protected:
    Carpet() : HeadlessScene(3) {}
    void SetUp() override {
        HeadlessScene::SetUp();
        // The templates have to be registered first, since the machine is instantiated from one of
        // them by name.
        DecorationTemplates::Register(runtime.world().Templates());
        runway = engine::Instantiate(DecorationTemplates::kCarpetMachine)->GetComponent<CarpetRunway>();
        machine = runway->machine.Get();
    }
    // The far end of the cloth, in the world.
    float ClothEndZ() const {
        const engine::MeshRenderer* cloth = runway->cloth.Get();
        const glm::mat4 m = cloth->gameObject().transform().LocalToWorldMatrix();
        const auto& mesh = *cloth->GetMesh();
        // Both corners of the bounds are transformed, and the larger z wins, because a turned or
        // mirrored cloth may have either corner at the far end.
        return std::max(glm::vec3(m * glm::vec4(mesh.BoundsMin(), 1.0f)).z, glm::vec3(m * glm::vec4(mesh.BoundsMax(), 1.0f)).z);
    }
    CarpetRunway* runway = nullptr;
    CarpetController* machine = nullptr;
};

TEST_F(Carpet, TheHeadCrossesToTheOtherSideOnEachRun) {
    CarpetHead* head = engine::GameObject::Create("Head")->AddComponent<CarpetHead>();
    head->Animate();
    Seconds(CarpetHead::kCrossSeconds + 0.1f);
    EXPECT_FLOAT_EQ(head->transform().LocalPosition().x, 41.0f);
    head->Animate();
    // Half a second is too short for a crossing, so the head must still be strictly between its
    // two ends; the 0.6 s that follow let it arrive.
    Seconds(0.5f);
    EXPECT_GT(head->transform().LocalPosition().x, -41.0f);
    EXPECT_LT(head->transform().LocalPosition().x, 41.0f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(head->transform().LocalPosition().x, -41.0f);
}

TEST_F(Carpet, TheLeversSwapAndRockTheOtherWay) {
    auto* rope = engine::GameObject::Create("Rope")->AddComponent<CarpetRopeAnimation>();
    engine::Transform* first = &engine::GameObject::Create("A")->transform();
    engine::Transform* second = &engine::GameObject::Create("B")->transform();
    rope->Up = first;
    rope->Down = second;
    rope->Animate();
    Seconds(0.3f);
    // The two references trade places on each run, so Up now names the other lever. A second run
    // therefore rocks both levers back.
    EXPECT_EQ(rope->Up.Get(), second);
    EXPECT_NEAR(second->LocalEulerAngles().x, 10.0f, 1e-3f);
    // Euler angles read from 0 to 360 here, so a tilt of -10 degrees comes back as 350.
    EXPECT_NEAR(first->LocalEulerAngles().x, 350.0f, 1e-3f);
    rope->Animate();
    Seconds(0.3f);
    EXPECT_NEAR(first->LocalEulerAngles().x, 10.0f, 1e-3f);
    EXPECT_NEAR(second->LocalEulerAngles().x, 350.0f, 1e-3f);
}

TEST_F(Carpet, ARunPushesThenMovesTheCarpetOneStepWhileItsClothScrolls) {
    engine::Transform& pusher = *machine->pusher;
    engine::Transform& stick = *machine->stickParent;
    // Fetched before the run, so that it can be compared afterwards with the material the cloth
    // scrolls.
    const std::shared_ptr<engine::Material> shared = runway->cloth->SharedMaterial();
    Frame();
    machine->Animate();
    // Head 1 s, levers 0.15 s; then the stick and pusher go down over 0.35 s and come back.
    Seconds(1.1f);
    // At 1.1 s the levers are still moving, until 1.15 s, so neither the pusher nor the carpet may
    // have left its place.
    EXPECT_FLOAT_EQ(pusher.LocalPosition().y, CarpetController::kPusherUpY);
    EXPECT_FLOAT_EQ(machine->carpetParent->LocalPosition().z, 0.0f);
    Seconds(0.4f);
    // 1.5 s is the lowest point of the push, 1.15 + 0.35. The wide tolerances allow for the frame
    // not falling exactly on it.
    EXPECT_NEAR(pusher.LocalPosition().y, CarpetController::kPusherDownY, 0.3f);
    EXPECT_NEAR(stick.LocalEulerAngles().x, 360.0f + CarpetController::kStickDownAngle, 3.0f);
    EXPECT_FLOAT_EQ(machine->carpetParent->LocalPosition().z, 0.0f) << "the carpet waits for the push";
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(pusher.LocalPosition().y, CarpetController::kPusherUpY);
    EXPECT_NEAR(stick.LocalEulerAngles().x, 0.0f, 1e-3f);
    // By 2 s the stick and the pusher are back, and the carpet has gone one unit towards negative
    // z.
    EXPECT_FLOAT_EQ(machine->carpetParent->LocalPosition().z, -1.0f);
    // Every step of the scroll took startBezOffset + its value off y: at least one full repeat.
    ASSERT_NE(machine->bezMaterial, nullptr);
    // The start offset is added again at every scroll step, so the total depends on how many
    // frames the run took. That is why a bound is tested and not an exact value.
    EXPECT_LT(machine->bezMaterial->MainTextureOffset().y, -(1.0f + 5.0f * machine->startBezOffset));
    EXPECT_FLOAT_EQ(machine->bezMaterial->MainTextureOffset().x, 0.0f);
    EXPECT_NE(machine->bezMaterial, shared) << "the cloth scrolls its own copy";
    EXPECT_EQ(shared->MainTextureOffset(), glm::vec2(0.0f));
}

TEST_F(Carpet, OffsetToTakesTheStartOffsetAndTheValueOffY) {
    machine->startBezOffset = 0.25f;
    machine->OffsetTo(0.1f);
    EXPECT_FLOAT_EQ(machine->bezMaterial->MainTextureOffset().y, -0.35f);
    machine->OffsetTo(0.0f);
    // The calls add up: 0.25 + 0.1 gives 0.35, and the next call with 0 still takes off another
    // 0.25, which makes 0.6.
    EXPECT_FLOAT_EQ(machine->bezMaterial->MainTextureOffset().y, -0.6f);
}

TEST(CarpetLayout, TheCarpetEndsAtTheFrontWallFacingIt) {
    struct Case {
        const char* what;
        LevelData level;
        float front;
        float length;
    };
    // The expected length is BrickDistance plus the front's z, less the clearance before the pile,
    // held between the least and the greatest length. With the pile at 30, a front at -20 leaves
    // 10 units before the clearance, while a front at -24 leaves only 6 and falls back to the
    // minimum.
    const Case cases[] = {
        {"a plain house", House(9, 5, -4.0f), -4.0f, CarpetRunway::kMaxLength},
        {"a porch in front of the door", House(9, 5, -4.0f, 2), -6.0f, CarpetRunway::kMaxLength},
        {"a far pile leaves the longest carpet", House(3, 3, -20.0f, 0, 60.0f), -20.0f, CarpetRunway::kMaxLength},
        {"a near pile shortens it", House(9, 9, -20.0f, 0, 30.0f), -20.0f, 30.0f - 20.0f - CarpetRunway::kPileClearance},
        {"never shorter than the least", House(9, 9, -24.0f, 0, 30.0f), -24.0f, CarpetRunway::kMinLength},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(CarpetRunway::FrontOf(c.level), c.front) << c.what;
        // The expected front is passed in, not the computed one, so a wrong FrontOf cannot also
        // spoil the length check.
        EXPECT_FLOAT_EQ(CarpetRunway::LengthFor(c.level, c.front), c.length) << c.what;
    }
    // Nothing in the carpet's strip: the nearest wall anywhere.
    LevelData twin;
    // The two voxels stand at x = -6 and x = 6, with faces at z = -4 and z = -6. The one further
    // forward, with the smaller z, decides.
    twin.VoxelFloors.push_back({{{{-6.0f, 0.5f, -3.5f}, 0}, {{6.0f, 0.5f, -5.5f}, 0}}, {}, 0});
    EXPECT_FLOAT_EQ(CarpetRunway::FrontOf(twin), -6.0f);
    // A level without voxels has no wall and gives 0.
    EXPECT_FLOAT_EQ(CarpetRunway::FrontOf(LevelData{}), 0.0f);
}

class SizedCarpet : public Carpet, public ::testing::WithParamInterface<float> {};

TEST_P(SizedCarpet, TheRunwayRisesInTheFinaleAndRollsOutToTheBuildingOnce) {
    const LevelData level = House(9, 5, -4.0f);
    // Init gets the same level that FrontOf is asked about below, so the carpet's length and the
    // wall it has to reach belong together.
    runway->Init(level, GetParam());
    EXPECT_FLOAT_EQ(runway->size, GetParam());
    Frame();
    EXPECT_FALSE(runway->body->gameObject().ActiveSelf()) << "out of sight while the crew works";
    EXPECT_FLOAT_EQ(runway->RolledLength(), runway->Lip());

    // The static events are raised by hand, so the test needs no building to go through its end
    // phase. Their order matters: the first one raises the runway, the second starts the rolling.
    BuildingManager::OnEndPhaseStart.Invoke();
    Seconds(CarpetRunway::kRiseSeconds + 0.1f);
    EXPECT_TRUE(runway->body->gameObject().ActiveSelf());
    EXPECT_EQ(runway->body->LocalScale(), glm::vec3(1.0f));
    EXPECT_FLOAT_EQ(runway->RolledLength(), runway->Lip()) << "it waits for the level to complete";

    GameManager::OnLevelComplete.Invoke();
    // The lip is already rolled out at the start, so only the rest of the length is divided among
    // the runs.
    const float step = (runway->length - runway->Lip()) / static_cast<float>(runway->rollSteps);
    float before = runway->RolledLength();
    for (int run = 1; run <= runway->rollSteps; ++run) {
        Seconds(CarpetController::kRunSeconds);
        const float now = runway->RolledLength();
        // The tolerance covers frames that do not end exactly with a run. After the loop a further
        // 0.2 s lets the last step finish, and the length is then compared exactly.
        EXPECT_NEAR(now, runway->Lip() + step * static_cast<float>(run), 0.05f) << "run " << run;
        EXPECT_GT(now, before);
        before = now;
    }
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(runway->RolledLength(), runway->length);
    EXPECT_NEAR(ClothEndZ(), CarpetRunway::FrontOf(level), 1e-3f) << "the cloth reaches the front wall";
    // The roll's far edge is its centre plus its scaled extent, so the size of the machine has to
    // be counted in.
    EXPECT_LE(runway->roll->Position().z + runway->size * runway->roll->LocalScale().y, CarpetRunway::FrontOf(level) + 1e-3f)
        << "and its roll stops short of it";
    // A second completion does not push the carpet into the building.
    GameManager::OnLevelComplete.Invoke();
    // Three runs' worth of time is enough for an extra step to show, if the second event had
    // started one.
    Seconds(3.0f * CarpetController::kRunSeconds);
    EXPECT_FLOAT_EQ(runway->RolledLength(), runway->length);
}

// A big site's carpet is larger, and still ends at the wall.
INSTANTIATE_TEST_SUITE_P(Sizes, SizedCarpet, ::testing::Values(1.0f, 1.6f));

}  // namespace
