// The minion rig: poses that put feet and hands where each action needs them, looks per level.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/anim/minion_animator_graph.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/null_renderer.h"
#include "engine/runtime/runtime.h"
#include "game/minions/minion_visual.h"

namespace {

// Builds a rig from bare game objects and measures where its hands and feet end up in world space.
// Some tests pose the rig directly with Apply; others step runtime_ and let the frame choose the
// pose, the shadow blob and the meshes. The frame-driven tests set their triggers and positions
// first, because the results are read only after a frame has run. Tests that depend on visibility,
// pixel size or ground below the feet add their own camera or physics world.
class MinionVisualTest : public ::testing::Test {
protected:
    // The visual sits on a child of the minion object, so tests move the minion through the
    // visual's parent. An animator is added, on that parent and before the visual exists, only
    // when the caller passes a pointer to receive it.
    MinionVisual* Make(engine::Animator** animator = nullptr) {
        engine::GameObject* minion = engine::GameObject::Create("Minion");
        if (animator) {
            *animator = minion->AddComponent<engine::Animator>();
            (*animator)->SetGraph(engine::MinionAnimatorGraph());
        }
        return engine::GameObject::Create("Visual", &minion->transform())->AddComponent<MinionVisual>();
    }
    // The hand is a point 0.34 below the arm joint's pivot in the joint's own space, so the result
    // includes the pose, the rig's scale and the minion's position.
    static glm::vec3 Hand(const MinionVisual& v, const char* arm) {
        return v.Joint(arm)->TransformPoint({0.0f, -0.34f, 0.0f});
    }
    // The foot point lies 0.33 below the leg's pivot and 0.04 ahead of it, towards the toes.
    static glm::vec3 Foot(const MinionVisual& v, const char* leg) {
        return v.Joint(leg)->TransformPoint({0.0f, -0.33f, 0.04f});
    }
    engine::Runtime runtime_;
};

}  // namespace

TEST_F(MinionVisualTest, WalkingSwingsOppositeLegsAndArms) {
    MinionVisual* v = Make();
    v->Apply(MinionVisual::StatePose("walk", 0.25f));
    // The minion faces +z: the left foot is ahead, the right behind, the arms the other way.
    EXPECT_GT(Foot(*v, "LegL").z, 0.12f);
    EXPECT_LT(Foot(*v, "LegR").z, -0.08f);
    EXPECT_LT(Hand(*v, "ArmL").z, Hand(*v, "ArmR").z);
    // Moving the second argument on by 0.5 swaps the leading leg.
    v->Apply(MinionVisual::StatePose("walk", 0.75f));
    EXPECT_GT(Foot(*v, "LegR").z, 0.12f);
    // Feet stay near the ground.
    EXPECT_LT(std::abs(Foot(*v, "LegL").y), 0.12f);
}

TEST_F(MinionVisualTest, CarryingAndClimbingRaiseTheHands) {
    MinionVisual* v = Make();
    // Read before a pose is applied: the arm's pivot height is the line that raised hands must
    // pass and idle hands must stay under.
    const float shoulder = v->Joint("ArmL")->Position().y;
    struct Case {
        const char* name;
        MinionVisual::Pose pose;
        // Lower bound for the hand's z. Carrying needs the hands at least 0.15 in front; climbing
        // and dancing only need them no more than 0.2 behind.
        float minForward;
    };
    const Case cases[] = {
        {"carry", MinionVisual::WithCarry(MinionVisual::StatePose("walk", 0.3f), 1.0f), 0.15f},
        {"climb", MinionVisual::StatePose("climb", 0.1f), -0.2f},
        {"dance", MinionVisual::StatePose("dance", 0.6f), -0.2f},
    };
    for (const Case& c : cases) {
        v->Apply(c.pose);
        for (const char* arm : {"ArmL", "ArmR"}) {
            EXPECT_GT(Hand(*v, arm).y, shoulder) << c.name << " " << arm;
            EXPECT_GT(Hand(*v, arm).z, c.minForward) << c.name << " " << arm;
        }
    }
    v->Apply(MinionVisual::StatePose("idle", 0.0f));
    EXPECT_LT(Hand(*v, "ArmL").y, shoulder);
    EXPECT_LT(Hand(*v, "ArmL").x, v->Joint("ArmL")->Position().x) << "idle arms hang a little outward";
}

TEST_F(MinionVisualTest, BlendAndCarryWeightsMixPoses) {
    const MinionVisual::Pose walk = MinionVisual::StatePose("walk", 0.25f);
    const MinionVisual::Pose idle = MinionVisual::StatePose("idle", 0.25f);
    const MinionVisual::Pose half = MinionVisual::Blend(idle, walk, 0.5f);
    EXPECT_FLOAT_EQ(half.legLeft, 0.5f * (idle.legLeft + walk.legLeft));
    // A weight above 1 is held at 1. Without that, 2.0 would overshoot to twice the walk angle
    // minus the idle one.
    EXPECT_FLOAT_EQ(MinionVisual::Blend(idle, walk, 2.0f).legLeft, walk.legLeft);
    EXPECT_FLOAT_EQ(MinionVisual::WithCarry(walk, 0.0f).armLeft.x, walk.armLeft.x);
    EXPECT_FLOAT_EQ(MinionVisual::WithCarry(walk, 1.0f).legLeft, walk.legLeft) << "carrying leaves the legs walking";
    // An unknown state name falls back to the idle pose instead of failing.
    EXPECT_FLOAT_EQ(MinionVisual::StatePose("no such state", 0.25f).legLeft, idle.legLeft);
}

TEST_F(MinionVisualTest, TheAnimatorDrivesTheJointsEachFrame) {
    engine::Animator* animator = nullptr;
    MinionVisual* v = Make(&animator);
    animator->SetTrigger("walk");
    std::vector<float> swings;
    // Twenty frames of 1/30 s cover about 0.67 s. The test compares the extremes of the swing, so
    // it doesn't depend on the phase in which the walk starts.
    for (int i = 0; i < 20; ++i) {
        runtime_.Frame(1.0 / 30.0);
        swings.push_back(Foot(*v, "LegL").z);
    }
    EXPECT_EQ(animator->CurrentStateName(), "walk");
    const auto [lo, hi] = std::minmax_element(swings.begin(), swings.end());
    EXPECT_GT(*hi - *lo, 0.15f) << "the legs swing while walking";
}

TEST_F(MinionVisualTest, HigherLevelsAreBiggerAndDressedApart) {
    EXPECT_FLOAT_EQ(MinionVisual::LevelScale(0), 1.0f);
    EXPECT_GT(MinionVisual::LevelScale(2), MinionVisual::LevelScale(1));
    EXPECT_LE(MinionVisual::LevelScale(100), 2.0f);
    EXPECT_NE(MinionVisual::LevelColor(0), MinionVisual::LevelColor(1));
    // Levels -1 and 5 are six apart and share a colour, so a negative level wraps too.
    EXPECT_EQ(MinionVisual::LevelColor(-1), MinionVisual::LevelColor(5)) << "colours go round";

    MinionVisual* rookie = Make();
    MinionVisual* veteran = Make();
    veteran->SetLevel(2);
    EXPECT_EQ(rookie->Level(), 0) << "no minion above it: level 0";
    EXPECT_FLOAT_EQ(veteran->transform().LocalScale().x, rookie->transform().LocalScale().x * MinionVisual::LevelScale(2));
    // Returns the mesh itself, so the comparisons below tell whether two joints share one mesh,
    // not whether their shapes look alike.
    auto mesh = [](const MinionVisual* v, const char* joint) {
        return v->Joint(joint)->gameObject().GetComponent<engine::MeshRenderer>()->GetMesh();
    };
    EXPECT_NE(mesh(rookie, "ArmL"), mesh(veteran, "ArmL"));
    EXPECT_EQ(mesh(rookie, "ArmL"), mesh(rookie, "ArmR")) << "equal parts share a mesh and draw together";
    EXPECT_EQ(mesh(rookie, "Head"), mesh(veteran, "Head"));
}

// A rig the camera cannot see keeps its last pose and is posed again the frame it comes back into
// view; while only a headless renderer runs, no rig is posed at all.
TEST_F(MinionVisualTest, OnlyARigThatMayShowIsPosed) {
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    eye->AddComponent<engine::Camera>();
    // The camera looks along +z from z = -12: a minion at the origin is 12 ahead of it, one at z =
    // -40 is 28 behind.
    eye->transform().SetPosition({0.0f, 2.0f, -12.0f});
    engine::Animator* animator = nullptr;
    MinionVisual* v = Make(&animator);
    animator->SetTrigger("walk");
    engine::Transform& minion = *v->transform().Parent();
    const auto swingOverFrames = [&] {
        std::vector<float> swings;
        for (int i = 0; i < 12; ++i) {
            runtime_.Frame(1.0 / 30.0);
            // Taken relative to the minion, so only the leg's own swing counts and not where the
            // minion was put.
            swings.push_back(Foot(*v, "LegL").z - minion.Position().z);
        }
        const auto [lo, hi] = std::minmax_element(swings.begin(), swings.end());
        return *hi - *lo;
    };
    EXPECT_GT(swingOverFrames(), 0.15f) << "in front of the camera";
    minion.SetPosition({0.0f, 0.0f, -40.0f});
    EXPECT_FALSE(v->MayShow());
    EXPECT_FLOAT_EQ(swingOverFrames(), 0.0f) << "behind the camera";
    minion.SetPosition({0.0f, 0.0f, 0.0f});
    EXPECT_GT(swingOverFrames(), 0.15f) << "back in view";
    {
        // The renderer is passed to nothing; its existence alone stops the posing, although the
        // minion is in front of the camera. The block ends its life before the last check.
        const engine::NullRenderer headless;
        EXPECT_FALSE(v->MayShow());
        EXPECT_FLOAT_EQ(swingOverFrames(), 0.0f) << "nothing is drawn";
    }
    EXPECT_TRUE(v->MayShow()) << "the headless renderer is gone";
}

// The crew throws no shadow into the sun's map; each minion lays a soft blob on what is below its
// feet instead, smaller the higher it climbs, and none over nothing.
TEST_F(MinionVisualTest, TheShadowIsABlobOnTheDeckBelowTheFeet) {
    engine::PhysicsWorld physics;
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    eye->AddComponent<engine::Camera>();
    eye->transform().SetPosition({0.0f, 8.0f, -16.0f});
    engine::GameObject* deck = engine::GameObject::Create("Deck");
    deck->SetLayer(engine::Layers::kPlatform);
    // The deck's top is at 2.75 + 0.5 / 2 = 3.0, and it reaches 3 units from the centre in x and
    // z.
    deck->transform().SetPosition({0.0f, 2.75f, 0.0f});
    deck->AddComponent<engine::BoxCollider>()->SetSize({6.0f, 0.5f, 6.0f});
    MinionVisual* v = Make();
    engine::Transform& minion = *v->transform().Parent();
    engine::GameObject* blob = nullptr;
    for (engine::Transform* child : v->transform().Children()) {
        if (child->gameObject().Name() == "Shadow") blob = &child->gameObject();
    }
    ASSERT_NE(blob, nullptr);
    const auto* renderer = blob->GetComponent<engine::MeshRenderer>();
    EXPECT_TRUE(renderer->SharedMaterial()->Transparent());
    EXPECT_FALSE(renderer->SharedMaterial()->CastsShadows());
    EXPECT_FALSE(v->Joint("Head")->gameObject().GetComponent<engine::MeshRenderer>()->SharedMaterial()->CastsShadows());

    struct Case {
        const char* where;
        float feetY;
        bool shown;
    };
    // Zero means not measured yet. The standing case must come first, as its blob size is the
    // limit for the climbing one.
    float standingSize = 0.0f;
    for (const Case c : {Case{"standing on the deck", 3.1f, true}, Case{"climbing above it", 7.0f, true},
                         Case{"beside it, over nothing", 3.1f, false}}) {
        // At x = 4.5 the minion is 1.5 past the deck's edge, so nothing lies below it. The feet
        // are 0.1 above the top when standing and 4 above it when climbing.
        minion.SetPosition({c.shown ? 0.0f : 4.5f, c.feetY, 0.0f});
        ASSERT_TRUE(v->MayShow()) << c.where;
        runtime_.Frame(1.0 / 30.0);
        ASSERT_EQ(blob->ActiveSelf(), c.shown) << c.where;
        // A hidden blob has no meaningful place or size to check.
        if (!c.shown) continue;
        const glm::vec3 at = blob->transform().Position();
        EXPECT_NEAR(at.y, 3.0f, 0.1f) << c.where << ": on the deck's top";
        EXPECT_LT(glm::length(glm::vec2(at.x, at.z)), 1.5f) << c.where << ": near the feet";
        const float size = blob->transform().LossyScale().x;
        if (standingSize == 0.0f) standingSize = size;
        EXPECT_LE(size, standingSize) << c.where;
    }
    // The last case left the blob hidden, so the climber is placed again before its size is
    // compared more strictly.
    minion.SetPosition({0.0f, 7.0f, 0.0f});
    runtime_.Frame(1.0 / 30.0);
    EXPECT_LT(blob->transform().LossyScale().x, 0.8f * standingSize) << "a climber's blob is smaller";
}

// Only a few pixels tall, a minion is drawn with a cut of far fewer triangles; nearer again, it
// gets its own parts back.
TEST_F(MinionVisualTest, AMinionAFewPixelsTallIsDrawnWithTheDistantCut) {
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    auto* camera = eye->AddComponent<engine::Camera>();
    // How tall the minion appears depends on the picture's pixel size as well as its distance, so
    // the size is fixed here.
    camera->SetPixelSize(540, 960);
    MinionVisual* v = Make();
    engine::Transform& minion = *v->transform().Parent();
    // Looks up the meshes afresh on each call, since a frame may swap them. Three indices make one
    // triangle.
    auto triangles = [v] {
        size_t count = 0;
        for (const char* joint : {"Rig", "Head", "ArmL", "ArmR", "LegL", "LegR"}) {
            count += v->Joint(joint)->gameObject().GetComponent<engine::MeshRenderer>()->GetMesh()->Indices().size() / 3;
        }
        return count;
    };
    runtime_.Frame(1.0 / 30.0);
    const size_t near = triangles();
    minion.SetPosition({0.0f, 0.0f, 400.0f});
    runtime_.Frame(1.0 / 30.0);
    EXPECT_LT(triangles(), near / 3) << "a few pixels tall";
    minion.SetPosition({0.0f, 0.0f, 10.0f});
    runtime_.Frame(1.0 / 30.0);
    // Equality, not just a larger count, shows that the full parts came back and no cut remained
    // on a joint.
    EXPECT_EQ(triangles(), near) << "near again";
}
