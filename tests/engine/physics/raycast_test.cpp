// Ray casts: which collider a ray finds, and which ones it must never report.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/math3d.h"
#include "engine/core/world.h"
#include "tests/engine/physics/physics_fixture.h"

using engine::BoxCollider;
using engine::GameObject;
using engine::LayerMask;
using engine::Layers;
using engine::Physics;
using engine::RaycastHit;

namespace {

// Places a few boxes by hand and checks which of them a ray reports, and where. Box enters a
// collider in the index, Below casts straight down from high above, and the tests change a
// collider in between to see whether the index follows. Moves, turns and layer changes count only
// after Refresh or re-enabling, while switching off and destroying must take the collider out
// without being told. The last test creates its own physics worlds, to cover colliders that exist
// before or after one.
class Raycasts : public test::PhysicsFixture {};

TEST_F(Raycasts, DownFindsTheTopmostColliderOfTheLayerAndReportsTheHit) {
    Box("low", {0.0f, 0.5f, 0.0f});
    Box("high", {0.0f, 3.5f, 0.0f});
    Box("platform above", {0.0f, 6.0f, 0.0f}, Layers::kPlatform);
    Ground();

    RaycastHit hit;
    // The ray passes through the platform box at y 6 first, but the mask leaves it out. The top of
    // "high" is at 3.5 + 0.5 = 4, which is 6 below the origin.
    ASSERT_TRUE(Physics::RaycastDown({0.2f, 10.0f, -0.1f}, LayerMask::Of(Layers::kVoxel), hit));
    EXPECT_EQ(hit.collider->gameObject().Name(), "high");
    EXPECT_FLOAT_EQ(hit.distance, 6.0f);
    EXPECT_FLOAT_EQ(hit.point.y, 4.0f);
    EXPECT_FLOAT_EQ(hit.point.x, 0.2f);
    EXPECT_FLOAT_EQ(hit.normal.y, 1.0f);
    EXPECT_FLOAT_EQ(hit.collider->transform().Position().y, 3.5f);

    EXPECT_EQ(Below(0.0f, 0.0f, Layers::kPlatform)->Name(), "platform above");
    EXPECT_EQ(Below(0.0f, 0.0f, Layers::kGround)->Name(), "ground");
    // The slab is 200 wide and centred on 0, so it reaches to 100 on each side and covers this
    // point.
    EXPECT_EQ(Below(50.0f, -70.0f, Layers::kGround)->Name(), "ground");
    // A unit box at 0 ends at x 0.5, so a ray at x 1 passes it.
    EXPECT_EQ(Below(1.0f, 0.0f), nullptr);
    EXPECT_EQ(Below(0.0f, 0.0f, Layers::kDefault), nullptr);
}

TEST_F(Raycasts, CollidersAboveOrAroundTheOriginAreNotHit) {
    Box("below", {0.0f, 0.5f, 0.0f});
    Box("above", {0.0f, 5.5f, 0.0f});
    // Spans y 2 to 4, so the ray starts inside it at 3. Such a box is passed over and the search
    // goes on to the one below.
    Box("around", {0.0f, 3.0f, 0.0f}, Layers::kVoxel, {1.0f, 2.0f, 1.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::RaycastDown({0.0f, 3.0f, 0.0f}, LayerMask::Of(Layers::kVoxel), hit));
    EXPECT_EQ(hit.collider->gameObject().Name(), "below");
}

TEST_F(Raycasts, OnlyEnabledCollidersOnActiveObjectsTakePart) {
    struct Case {
        const char* what;
        // Each case pairs a way to take the collider out with the way to bring it back, so the
        // same box can go through all of them in turn.
        void (*off)(BoxCollider&);
        void (*on)(BoxCollider&);
    };
    const Case cases[] = {
        {"collider off", [](BoxCollider& c) { c.SetEnabled(false); },
         [](BoxCollider& c) { c.SetEnabled(true); }},
        {"object inactive", [](BoxCollider& c) { c.gameObject().SetActive(false); },
         [](BoxCollider& c) { c.gameObject().SetActive(true); }},
        {"parent inactive",
         [](BoxCollider& c) { c.transform().Parent()->gameObject().SetActive(false); },
         [](BoxCollider& c) { c.transform().Parent()->gameObject().SetActive(true); }},
    };
    Box("floor", {0.0f, 0.5f, 0.0f});
    GameObject* parent = GameObject::Create("parent");
    BoxCollider* top = Box("top", {0.0f, 2.5f, 0.0f});
    top->transform().SetParent(&parent->transform());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.off(*top);
        // With "top" out of the index, the ray reaches the box beneath it.
        EXPECT_EQ(Below(0.0f, 0.0f)->Name(), "floor");
        c.on(*top);
        EXPECT_EQ(Below(0.0f, 0.0f)->Name(), "top");
    }
    // The floor and the top box. After three rounds of off and on, nothing was left behind or
    // entered twice.
    EXPECT_EQ(physics.ColliderCount(), 2u);
}

TEST_F(Raycasts, ANewLayerCountsOnceRefreshedOrReenabled) {
    BoxCollider* box = Box("piece", {0.0f, 0.5f, 0.0f});
    box->gameObject().SetLayer(Layers::kPlatform);
    // The index holds the layer the box was entered with, so the new one counts from here.
    box->Refresh();
    EXPECT_EQ(Below(0.0f, 0.0f), nullptr);
    EXPECT_EQ(Below(0.0f, 0.0f, Layers::kPlatform), &box->gameObject());
    box->gameObject().SetActive(false);
    // The box is out of the index while its object is inactive. Switching it on enters it with the
    // layer it has by then, so no Refresh is needed.
    box->gameObject().SetLayer(Layers::kGround);
    box->gameObject().SetActive(true);
    EXPECT_EQ(Below(0.0f, 0.0f, Layers::kGround), &box->gameObject());
}

TEST_F(Raycasts, RotatedAndScaledBoxesAreHitWhereTheyReallyAre) {
    // A unit cube turned 45 degrees about z: a diamond whose top corner is at y = 0.707.
    BoxCollider* diamond = Box("diamond", {0.0f, 0.0f, 0.0f});
    diamond->transform().SetRotation(engine::Euler({0.0f, 0.0f, 45.0f}));
    diamond->Refresh();
    RaycastHit hit;
    const LayerMask voxel = LayerMask::Of(Layers::kVoxel);
    ASSERT_TRUE(Physics::RaycastDown({0.0f, 5.0f, 0.0f}, voxel, hit));
    EXPECT_NEAR(hit.point.y, 0.7071f, 1e-4f);
    // The upper right side falls one for one from the corner at 0.7071, so at x 0.6 the surface is
    // at 0.7071 - 0.6 = 0.1071 and its normal leans equally to x and y.
    ASSERT_TRUE(Physics::RaycastDown({0.6f, 5.0f, 0.0f}, voxel, hit));
    EXPECT_NEAR(hit.point.y, 0.1071f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, 0.7071f, 1e-4f);
    // Beyond the corner at 0.7071, though still inside the upright square that encloses the
    // diamond, which ends there too only to the left of this ray.
    EXPECT_FALSE(Physics::RaycastDown({0.75f, 5.0f, 0.0f}, voxel, hit));

    // Under a parent scaled by 2, with an offset centre, the box covers x in [9, 11].
    GameObject* parent = GameObject::Create("big");
    parent->transform().SetLocalScale(glm::vec3(2.0f));
    BoxCollider* scaled = Box("scaled", {0.0f, 0.0f, 0.0f});
    // Passing false keeps the local values, so the parent's scale applies to the box.
    scaled->transform().SetParent(&parent->transform(), false);
    // The scale doubles the centre to 10 and the half size to 1. No Refresh follows, so changing
    // the centre has to update the index by itself.
    scaled->SetCenter({5.0f, 0.0f, 0.0f});
    ASSERT_TRUE(Physics::RaycastDown({10.9f, 5.0f, 0.0f}, voxel, hit));
    EXPECT_EQ(hit.collider, scaled);
    EXPECT_FLOAT_EQ(hit.point.y, 1.0f);
    EXPECT_FALSE(Physics::RaycastDown({11.1f, 5.0f, 0.0f}, voxel, hit));
}

TEST_F(Raycasts, AMovedColliderIsFoundAtItsNewPlaceAfterRefresh) {
    BoxCollider* box = Box("mover", {0.0f, 0.5f, 0.0f});
    box->transform().SetPosition({30.0f, 2.5f, -4.0f});
    // Until told, the index keeps the box where it was indexed.
    EXPECT_EQ(Below(0.0f, 0.0f), &box->gameObject());
    box->Refresh();
    EXPECT_EQ(Below(0.0f, 0.0f), nullptr);
    RaycastHit hit;
    ASSERT_TRUE(Physics::RaycastDown({30.0f, 9.0f, -4.0f}, LayerMask::Of(Layers::kVoxel), hit));
    EXPECT_FLOAT_EQ(hit.point.y, 3.0f);
}

TEST_F(Raycasts, DestroyedCollidersAreNeverReported) {
    // The boxes are stacked so that each removal uncovers the next one down, which shows at once
    // whether the removed one is still found.
    BoxCollider* floor = Box("floor", {0.0f, 0.5f, 0.0f});
    BoxCollider* deferred = Box("deferred", {0.0f, 1.5f, 0.0f});
    BoxCollider* immediate = Box("immediate", {0.0f, 2.5f, 0.0f});
    BoxCollider* component = Box("component only", {0.0f, 3.5f, 0.0f});
    EXPECT_EQ(Below(0.0f, 0.0f), &component->gameObject());

    // Destroy is given a frame to take effect before the check, while DestroyImmediate below must
    // work without one.
    engine::Destroy(component);
    Frames(1);
    EXPECT_EQ(Below(0.0f, 0.0f), &immediate->gameObject());
    engine::DestroyImmediate(&immediate->gameObject());
    EXPECT_EQ(Below(0.0f, 0.0f), &deferred->gameObject());
    engine::Destroy(&deferred->gameObject());
    Frames(1);
    EXPECT_EQ(Below(0.0f, 0.0f), &floor->gameObject());
    // Only the floor is left. Destroyed colliders must leave the index and not merely be skipped
    // by rays.
    EXPECT_EQ(physics.ColliderCount(), 1u);
}

TEST_F(Raycasts, AnyDirectionFindsTheNearestAlongTheRayWithinItsLength) {
    Box("near", {5.0f, 0.5f, 3.0f});
    Box("far", {-20.0f, 0.5f, -12.0f});
    Box("off the line", {5.0f, 0.5f, -3.0f});
    const LayerMask voxel = LayerMask::Of(Layers::kVoxel);
    RaycastHit hit;
    const glm::vec3 towardNear{5.0f, 0.0f, 3.0f};
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.5f, 0.0f}, towardNear, Physics::kInfinity, voxel, hit));
    EXPECT_EQ(hit.collider->gameObject().Name(), "near");
    // The direction needs no unit length. Going back along the line, four times towardNear reaches
    // the centre of "far", about 23 units away.
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.5f, 0.0f}, -towardNear * 2.0f, 1000.0f, voxel, hit));
    EXPECT_EQ(hit.collider->gameObject().Name(), "far");
    // The ray enters "near" after about 5.2 units, so a length of 4 falls short.
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.5f, 0.0f}, towardNear, 4.0f, voxel, hit));
    // Starting outside every occupied cell still reaches them.
    ASSERT_TRUE(Physics::Raycast({500.0f, 0.5f, 300.0f}, -towardNear, Physics::kInfinity, voxel, hit));
    EXPECT_EQ(hit.collider->gameObject().Name(), "near");

    engine::LogCapture log;
    // A zero vector can't be normalized, so the cast is refused with a logged error and reports no
    // hit.
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 0.0f}, glm::vec3(0.0f), 10.0f, voxel, hit));
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "non-zero direction"));
}

TEST(PhysicsWorlds, ANewWorldTakesInCollidersEnabledBeforeIt) {
    engine::Runtime runtime;
    GameObject* object = GameObject::Create("early");
    object->SetLayer(Layers::kVoxel);
    // The collider is enabled while there is no physics world, so it can't register with one yet.
    object->AddComponent<BoxCollider>();
    RaycastHit hit;
    {
        engine::PhysicsWorld physics;
        // The new world has to look for colliders that are already enabled, since they won't
        // announce themselves again.
        EXPECT_EQ(physics.ColliderCount(), 1u);
        EXPECT_TRUE(Physics::RaycastDown({0.0f, 5.0f, 0.0f}, LayerMask::Of(Layers::kVoxel), hit));
    }
    EXPECT_FALSE(engine::PhysicsWorld::Exists());
    // The collider outlived its physics world; switching it now must not touch that world.
    object->GetComponent<BoxCollider>()->SetEnabled(false);
    object->GetComponent<BoxCollider>()->SetEnabled(true);
    engine::PhysicsWorld again;
    // The second world finds the collider once, after it was switched off and on with no world to
    // tell.
    EXPECT_EQ(again.ColliderCount(), 1u);
}

}  // namespace
