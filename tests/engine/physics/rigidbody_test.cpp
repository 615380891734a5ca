// Bodies: falling, landing, resting, kinematic pieces, forces and frozen time.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/math3d.h"
#include "tests/engine/physics/physics_fixture.h"

using engine::BoxCollider;
using engine::ForceMode;
using engine::GameObject;
using engine::LayerMask;
using engine::Layers;
using engine::Physics;
using engine::Rigidbody;
using engine::Time;

namespace {

// Drops, pushes and freezes boxes in a small physics scene and checks where they end up. Piece
// makes a box on the platform layer and gives it a Rigidbody; the tests then let time pass through
// Frames, or through physics.Step where they need a step length of their own, and read position,
// velocity and sleep state back. A frame is a thirtieth of a second, so 15 frames are half a
// second. Gravity and time scale are set through static calls, not on a body, so they act on the
// whole scene.
class Bodies : public test::PhysicsFixture {
protected:
    Rigidbody* Piece(const glm::vec3& position, const glm::vec3& eulerDegrees = glm::vec3(0.0f),
                     const glm::vec3& size = glm::vec3(1.0f)) {
        BoxCollider* box = Box("piece", position, Layers::kPlatform, size);
        box->transform().SetRotation(engine::Euler(eulerDegrees));
        return box->gameObject().AddComponent<Rigidbody>();
    }
    // The lowest corner of the body's box.
    float Bottom(const Rigidbody& body) {
        // Starts above any height used here, so the first corner always replaces it.
        float lowest = 1e9f;
        for (const glm::vec3& c : body.gameObject().GetComponent<BoxCollider>()->WorldBox().Corners()) {
            lowest = std::min(lowest, c.y);
        }
        return lowest;
    }
    // Steps one frame at a time and returns the count at which the body first sleeps. The count
    // starts at 1 and -1 means the limit ran out, so callers assert a result above 0. The default
    // 600 frames are 20 seconds.
    int FramesUntilAsleep(const Rigidbody& body, int limit = 600) {
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (body.IsSleeping()) return i;
        }
        return -1;
    }
};

TEST_F(Bodies, ADroppedBodyFallsLandsOnTheGroundAndSleepsOnIt) {
    Ground();
    Rigidbody* body = Piece({0.0f, 10.0f, 0.0f});
    Frames(15);
    // Half a second of free fall: about g t^2 / 2 = 1.2 units.
    EXPECT_NEAR(body->transform().Position().y, 10.0f - 0.5f * 9.81f * 0.25f, 0.15f);
    // Half a second of gravity gives about -4.9, so the bound leaves room for the step size.
    EXPECT_LT(body->Velocity().y, -4.0f);

    ASSERT_GT(FramesUntilAsleep(*body), 0);
    EXPECT_NEAR(Bottom(*body), 0.0f, 0.03f);
    EXPECT_NEAR(body->transform().Position().y, 0.5f, 0.03f);
    // Exact zero, not merely slow: a sleeping body has its velocity cleared, and the position
    // compared below may not creep at all.
    EXPECT_EQ(body->Velocity(), glm::vec3(0.0f));
    const glm::vec3 rest = body->transform().Position();
    Frames(30);
    EXPECT_EQ(body->transform().Position(), rest);

    // An impulse must wake the body by itself, before any step runs; otherwise the sleeping body
    // would ignore it.
    body->AddForce({0.0f, 3.0f, 0.0f}, ForceMode::Impulse);
    EXPECT_FALSE(body->IsSleeping());
    Frames(3);
    EXPECT_GT(body->transform().Position().y, rest.y + 0.1f);
}

TEST_F(Bodies, ChangingGravityWakesSleepingBodies) {
    Ground();
    Rigidbody* body = Piece({0.0f, 2.0f, 0.0f});
    ASSERT_GT(FramesUntilAsleep(*body), 0);
    // Nothing touches the body here. Without the wake-up it would stay asleep on the ground
    // although gravity now points upwards.
    Physics::SetGravity({0.0f, 9.81f, 0.0f});
    EXPECT_FALSE(body->IsSleeping());
    Frames(10);
    // From rest at 0.5, ten frames of upward gravity add about 9.81 / 2 * (1/3)^2 = 0.55, which
    // ends just above 1.0. Fewer frames would miss the bound.
    EXPECT_GT(body->transform().Position().y, 1.0f);
}

TEST_F(Bodies, ATumblingBodyComesToRestFlatOnAFace) {
    Ground();
    Rigidbody* body = Piece({0.0f, 6.0f, 0.0f}, {30.0f, 10.0f, 50.0f}, {2.0f, 0.4f, 1.0f});
    body->SetAngularVelocity({2.0f, 0.0f, 3.0f});
    body->AddForce({1.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
    // Tumbling takes longer to settle than a straight drop, hence 900 frames, or 30 seconds.
    ASSERT_GT(FramesUntilAsleep(*body, 900), 0);
    // A box balanced on an edge or corner would pass this check too, so the height of the centre
    // is tested as well.
    EXPECT_NEAR(Bottom(*body), 0.0f, 0.05f);
    // Resting on a face means its centre is half of one of the three sizes above the ground.
    const float height = body->transform().Position().y;
    // The half sizes are 0.2, 0.5 and 1.0. With 0.06 of slack the bands stay apart, so a tilted
    // box between two of them fails.
    const bool onAFace = std::abs(height - 0.2f) < 0.06f || std::abs(height - 0.5f) < 0.06f ||
                         std::abs(height - 1.0f) < 0.06f;
    EXPECT_TRUE(onAFace) << "centre at " << height;
    EXPECT_LT(std::abs(body->transform().Position().x), 10.0f);
}

TEST_F(Bodies, AFastBodyDoesNotPassThroughAThinGround) {
    Box("thin ground", {0.0f, -0.05f, 0.0f}, Layers::kGround, {50.0f, 0.1f, 50.0f});
    Rigidbody* body = Piece({0.0f, 3.0f, 0.0f});
    // At 60 units a second the box moves 2 units a frame, far more than the 0.1 of ground. Its
    // centre would go from 3 to 1 to about -1, where it no longer touches the slab, so comparing
    // only the positions at the end of each frame would miss the hit.
    body->SetVelocity({0.0f, -60.0f, 0.0f});
    ASSERT_GT(FramesUntilAsleep(*body), 0);
    EXPECT_NEAR(body->transform().Position().y, 0.5f, 0.05f);
}

TEST_F(Bodies, OnlyTheCollisionMaskStopsAFall) {
    Ground();
    Box("voxel", {0.0f, 2.5f, 0.0f}, Layers::kVoxel);
    Rigidbody* throughVoxels = Piece({0.0f, 6.0f, 0.0f});
    // The two boxes start overlapping, and the expected heights hold only if they do not push each
    // other.
    Rigidbody* onVoxels = Piece({0.2f, 6.0f, 0.1f});
    // The other body keeps its default mask, which lets it drop through the voxel to the ground.
    onVoxels->SetCollisionMask(LayerMask::GetMask({"Ground", "Voxel"}));
    Frames(90);
    EXPECT_NEAR(throughVoxels->transform().Position().y, 0.5f, 0.05f);
    // The voxel's top is at 3.0, and half a box above that is 3.5.
    EXPECT_NEAR(onVoxels->transform().Position().y, 3.5f, 0.05f);
}

TEST_F(Bodies, KinematicPiecesStayPutUntilMadeDynamicAndStopWhenMadeKinematicAgain) {
    Ground();
    Rigidbody* body = Piece({2.0f, 8.0f, 0.0f});
    body->SetKinematic(true);
    // Given while kinematic, the impulse must be dropped, not saved up: once the body is dynamic
    // again it has to fall below 8, which a stored upward push would prevent.
    body->AddForce({0.0f, 100.0f, 0.0f}, ForceMode::Impulse);
    Frames(30);
    EXPECT_EQ(body->transform().Position(), glm::vec3(2.0f, 8.0f, 0.0f));
    EXPECT_EQ(body->Velocity(), glm::vec3(0.0f));

    body->SetKinematic(false);
    Frames(10);
    EXPECT_LT(body->transform().Position().y, 8.0f);
    body->SetKinematic(true);
    // Checked before any frame runs, so the switch itself must clear the falling speed.
    EXPECT_EQ(body->Velocity(), glm::vec3(0.0f));
    const glm::vec3 held = body->transform().Position();
    Frames(10);
    EXPECT_EQ(body->transform().Position(), held);
}

TEST_F(Bodies, BodiesAreFoundByRaysWhereTheyHaveMoved) {
    Rigidbody* body = Piece({40.0f, 10.0f, 0.0f});
    // Without gravity the body stays at height 10, and its speed of -20 over 30 frames takes it
    // from x = 40 to 20.
    body->SetUseGravity(false);
    body->AddForce({-20.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
    Frames(30);
    EXPECT_NEAR(body->transform().Position().x, 20.0f, 0.1f);
    EXPECT_EQ(Below(20.0f, 0.0f, Layers::kPlatform), &body->gameObject());
    // The old place must be empty as well, so the body is moved in the ray index rather than added
    // a second time. There is no ground in this test to get in the way.
    EXPECT_EQ(Below(40.0f, 0.0f, Layers::kPlatform), nullptr);

    // A kinematic body moved by code is re-indexed on the next step too.
    body->SetKinematic(true);
    body->transform().SetPosition({-15.0f, 3.0f, 4.0f});
    // The ray sees the new position only after a step, since setting the transform alone is not
    // expected to update the index.
    Frames(1);
    EXPECT_EQ(Below(-15.0f, 4.0f, Layers::kPlatform), &body->gameObject());
}

TEST_F(Bodies, ForcesImpulsesAndGravityScaleWithMass) {
    Physics::SetGravity(glm::vec3(0.0f));
    Rigidbody* heavy = Piece({0.0f, 0.0f, 0.0f});
    heavy->SetMass(4.0f);
    heavy->AddForce({8.0f, 0.0f, 0.0f}, ForceMode::Impulse);
    // 8 / 4 = 2, and it shows at once without a step.
    EXPECT_FLOAT_EQ(heavy->Velocity().x, 2.0f);
    // The default mode is a force, which waits for the step: 40 / 4 * 0.1 = 1.
    heavy->AddForce({0.0f, 40.0f, 0.0f});
    physics.Step(0.1f);
    EXPECT_FLOAT_EQ(heavy->Velocity().y, 1.0f);
    physics.Step(0.1f);
    // A force lasts for one step only. If it were kept, the second step would bring the speed to
    // 2.
    EXPECT_FLOAT_EQ(heavy->Velocity().y, 1.0f);

    heavy->AddTorque({0.0f, 3.0f, 0.0f}, ForceMode::VelocityChange);
    EXPECT_NEAR(heavy->AngularVelocity().y, 3.0f, 1e-6f);
    const glm::quat before = heavy->transform().Rotation();
    physics.Step(0.1f);
    // 3 radians a second for 0.1 seconds turn the body by 0.3, safely over the bound.
    EXPECT_GT(glm::angle(heavy->transform().Rotation() * glm::inverse(before)), 0.2f);

    engine::LogCapture log;
    // A mass of zero would make every division by mass meaningless, so it is refused with an error
    // and the old value of 4 stays.
    heavy->SetMass(0.0f);
    EXPECT_FLOAT_EQ(heavy->Mass(), 4.0f);
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "mass must be above zero on 'piece'"));

    Physics::SetGravity({0.0f, 0.0f, 5.0f});
    Rigidbody* sideways = Piece({0.0f, 50.0f, 0.0f});
    physics.Step(1.0f);
    // Gravity is an acceleration along any axis: 5 * 1 second = 5, with no mass set on this body.
    EXPECT_FLOAT_EQ(sideways->Velocity().z, 5.0f);
}

TEST_F(Bodies, TimeScaleZeroFreezesBodiesInTheFrameLoop) {
    Ground();
    Rigidbody* body = Piece({0.0f, 10.0f, 0.0f});
    Frames(5);
    const glm::vec3 before = body->transform().Position();
    const glm::vec3 velocity = body->Velocity();
    Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_EQ(body->transform().Position(), before);
    // Frozen time must keep the speed, not clear it, so that the fall goes on where it stopped.
    EXPECT_EQ(body->Velocity(), velocity);
    Time::SetTimeScale(4.0f);
    Frames(5);
    // The scale is global, so it goes back to 1 once the fast frames are done.
    Time::SetTimeScale(1.0f);
    // Five frames at four times the speed fall as far as twenty at normal speed would.
    EXPECT_NEAR(body->transform().Position().y, 10.0f - 0.5f * 9.81f * (25.0f / 30.0f) * (25.0f / 30.0f), 0.3f);
}

TEST_F(Bodies, SwitchedOffOrDestroyedBodiesLeaveTheStep) {
    Rigidbody* off = Piece({0.0f, 10.0f, 0.0f});
    Rigidbody* gone = Piece({5.0f, 10.0f, 0.0f});
    EXPECT_EQ(physics.BodyCount(), 2u);
    off->SetEnabled(false);
    // The pointer to the destroyed body is not used after this; only the count tells that it has
    // gone.
    engine::Destroy(&gone->gameObject());
    Frames(10);
    EXPECT_EQ(physics.BodyCount(), 0u);
    // A switched-off body keeps its exact place, and switching it on again below puts it back into
    // the step.
    EXPECT_EQ(off->transform().Position(), glm::vec3(0.0f, 10.0f, 0.0f));
    off->SetEnabled(true);
    Frames(10);
    EXPECT_LT(off->transform().Position().y, 10.0f);
}

}  // namespace
