// The IK controller's parts, weights and poses, the pass on a minion's rig, and a climbing
// minion's hands on the ladder's rails and feet on its rungs.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math3d.h"
#include "engine/render/null_renderer.h"
#include "game/minions/character_ik_controller.h"
#include "game/minions/minion_ik.h"
#include "game/minions/minion_ik_solver.h"
#include "game/minions/minion_visual.h"
#include "game/site/climb_ladder.h"
#include "tests/game/minions/minion_fixture.h"

namespace {

using miniontest::MinionScene;
using Weight = CharacterIKController::WeightType;

// Checks inverse kinematics in stages, from the goals a controller hands out to the joints they
// turn. The first tests build a bare controller under a body object and read its weights, targets
// and goals directly. The solver test feeds hand-made goals to a single arm. The climbing tests
// then run a spawned minion, whose MinionIK picks a grip from the minion's state and drives the
// same controller and solver. Limbs are addressed by index throughout: 0 and 1 are the hands, 2
// and 3 the feet.
class CharacterIK : public HeadlessScene {
protected:
    CharacterIK() : HeadlessScene(3) {}
    CharacterIKController& Controller(int parts) {
        engine::GameObject* body = engine::GameObject::Create("Body");
        auto* ik = engine::GameObject::Create("Character", &body->transform())->AddComponent<CharacterIKController>();
        ik->Parts = parts;
        ik->CreateTargets();
        ik->SetWeight(1.0f);
        // Hints are switched on for every limb, so a hint weight of 0 in a test comes from the
        // chosen parts and not from this flag.
        for (auto& limb : ik->limbs) limb.useHint = true;
        return *ik;
    }
};

TEST_F(CharacterIK, OnlyTheChosenPartsGetGoals) {
    // Parts is a set of flags joined with a bitwise or. Head is left out here, which is why the
    // look-at weight must come back as 0.
    CharacterIKController& ik = Controller(CharacterIKController::HandLeft | CharacterIKController::FootRight);
    const IkGoals goals = ik.OnAnimatorIK();
    EXPECT_EQ(goals.lookAtWeight, 0.0f);
    // (limb, driven)
    const std::pair<int, bool> limbs[] = {{0, true}, {1, false}, {2, false}, {3, true}};
    for (const auto& [limb, driven] : limbs) {
        const IkGoals::Limb& goal = goals.limbs[static_cast<size_t>(limb)];
        EXPECT_EQ(goal.positionWeight, driven ? 1.0f : 0.0f) << limb;
        EXPECT_EQ(goal.hintWeight, driven ? 1.0f : 0.0f) << limb;
        if (driven) {
            EXPECT_EQ(goal.position, ik.limbs[limb].target->Position()) << limb;
        }
    }
    EXPECT_EQ(ik.limbs[0].target->gameObject().Name(), "HandLeft");
    EXPECT_EQ(ik.limbs[3].hint->gameObject().Name(), "KneeRight");
    // The head's target exists and has its place even though Head is not among the chosen parts.
    EXPECT_EQ(ik.HeadTarget->LocalPosition(), glm::vec3(0.0f, 1.1f, 0.35f));
    // A second call on a controller that already has its targets is reported as an error in the
    // log.
    ik.CreateTargets();
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "You Create already please delete!!"));
}

TEST_F(CharacterIK, WeightsSetAtOnceOrBlendOverTime) {
    CharacterIKController& ik = Controller(CharacterIKController::Head | CharacterIKController::HandLeft);
    // No frame runs between this call and the check, so the head's weight is set at once in spite
    // of the one-second duration.
    ik.SetWeight(0.3f, 1.0f, Weight::Head);
    EXPECT_FLOAT_EQ(ik.GetWeight(Weight::Head), 0.3f);
    // The general weight does blend: after 15 frames it is partway from 1 to 0, and after 18 more,
    // 1.1 seconds in all, it has arrived.
    ik.SetWeight(0.0f, 1.0f, Weight::General);
    Seconds(0.5f);
    EXPECT_GT(ik.GetWeight(), 0.0f);
    EXPECT_LT(ik.GetWeight(), 1.0f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(ik.GetWeight(), 0.0f);
    ik.SetWeight(1.0f, 1.0f, Weight::HandLeft);
    Seconds(0.3f);
    // Killing the blend after 9 of its 30 frames keeps the weight reached so far; the half second
    // that follows must not move it.
    ik.KillWeight();
    const float stopped = ik.GetWeight(Weight::HandLeft);
    Seconds(0.5f);
    EXPECT_GT(stopped, 0.0f);
    EXPECT_FLOAT_EQ(ik.GetWeight(Weight::HandLeft), stopped);
    // The general weight is 0 by now, so a goal weight equal to the stopped value shows that
    // useWeight makes the limb follow its own weight instead.
    ik.limbs[0].useWeight = true;
    EXPECT_FLOAT_EQ(ik.OnAnimatorIK().limbs[0].positionWeight, stopped);
}

TEST_F(CharacterIK, PosesMoveTheTargetsAtOnceOrByTweensThatTheNextPoseStops) {
    CharacterIKController& ik = Controller(CharacterIKController::HandLeft);
    const IkPosition up{"up", {{IKTransformType::HandLeft, {0.0f, 2.0f, 0.0f}, false, {}},
                               {IKTransformType::ElbowLeft, {-1.0f, 1.0f, 0.0f}, false, {}}}};
    const IkPosition side{"side", {{IKTransformType::HandLeft, {-2.0f, 1.0f, 0.0f}, false, {}}}};
    // A duration this short moves hand and elbow within the call itself, with no frame needed, and
    // the duration is handed back.
    EXPECT_EQ(ik.SetPose(up, 0.005f), 0.005f);
    EXPECT_EQ(ik.limbs[0].target->LocalPosition(), glm::vec3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(ik.limbs[0].hint->LocalPosition(), glm::vec3(-1.0f, 1.0f, 0.0f));
    // With a real duration the hand has not moved when the call returns. Six frames later it is
    // between x 0 and x -2, with the tween still under way.
    ik.SetPose(side, 0.5f);
    EXPECT_EQ(ik.limbs[0].target->LocalPosition(), glm::vec3(0.0f, 2.0f, 0.0f));
    Seconds(0.2f);
    const glm::vec3 midway = ik.limbs[0].target->LocalPosition();
    EXPECT_LT(midway.x, 0.0f);
    EXPECT_GT(midway.x, -2.0f);
    // A second pose kills the first one's tweens: the hand stays where the new pose puts it.
    ik.SetPose(up, 0.0f);
    // Longer than the 0.3 seconds the stopped tween had left, so one that had survived would have
    // pulled the hand away by now.
    Seconds(0.5f);
    EXPECT_EQ(ik.limbs[0].target->LocalPosition(), glm::vec3(0.0f, 2.0f, 0.0f));
}

TEST_F(CharacterIK, TheSolverPointsALimbByItsWeight) {
    engine::Transform& body = engine::GameObject::Create("Body")->transform();
    engine::Transform& arm = engine::GameObject::Create("Arm", &body)->transform();
    arm.SetLocalPosition({0.3f, 1.0f, 0.0f});
    MinionIkSolver solver;
    solver.limbs[0] = &arm;
    IkGoals goals;
    // The goal is straight above the arm's joint, opposite to the way the arm hangs, so a full
    // weight means a half turn.
    goals.limbs[0].position = {0.3f, 2.0f, 0.0f};
    // (weight, how far the arm turns from hanging down toward straight up, in degrees)
    for (const auto& [weight, turned] : {std::pair{0.0f, 0.0f}, std::pair{0.5f, 90.0f}, std::pair{1.0f, 180.0f}}) {
        // Each round starts from the hanging arm, because the expected angle is measured from
        // there.
        arm.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        goals.limbs[0].positionWeight = weight;
        solver.Apply(goals);
        const glm::vec3 along = arm.Rotation() * glm::vec3(0.0f, -1.0f, 0.0f);
        // A hanging arm has along.y at -1, giving acos(1), or 0 degrees; level gives 90 and
        // straight up 180. The clamp keeps a rounding error just past 1 from turning acos into
        // NaN. Only the angle is checked, since a half turn may swing to any side.
        EXPECT_NEAR(glm::degrees(std::acos(std::clamp(-along.y, -1.0f, 1.0f))), turned, 0.5f) << weight;
    }
}

class ClimbingMinion : public MinionScene {};

TEST_F(ClimbingMinion, HandsHoldTheRailsAndFeetStandOnRungs) {
    ASSERT_NO_FATAL_FAILURE(Start(miniontest::Tower(2, 2, 12)));
    const ClimbPath& path = level->ClimbPaths.front();
    MinionController* minion = Spawn(0, path.StartPosition + glm::vec3(0.0f, 1.5f, 0.0f));
    Frame(2);
    // Held on the ladder, whatever its own work would have it do next.
    minion->SetEnabled(false);
    // Sets the state, place and facing anew before each of 15 frames, half a second, so that
    // nothing run within a frame can carry the minion off and the grip has time to settle.
    const auto hold = [&](MinionController::States state) {
        for (int i = 0; i < 15; ++i) {
            minion->currentState = state;
            minion->transform().SetPosition(path.StartPosition + glm::vec3(0.0f, 1.5f, 0.0f));
            minion->transform().SetRotation(engine::LookRotation(ClimbLadder::Inward(path.StartPosition)));
            Frame();
        }
    };
    hold(MinionController::States::ClimbUp);
    auto* ik = minion->gameObject().GetComponent<MinionIK>();
    ASSERT_NE(ik, nullptr);
    EXPECT_EQ(ik->CurrentGrip(), MinionIK::Grip::Ladder);
    const CharacterIKController& c = *ik->ik;
    const glm::vec3 plane = ClimbLadder::PlanePoint(minion->transform().Position());
    for (int side = 0; side < 2; ++side) {
        const glm::vec3 hand = c.limbs[side].target->Position();
        // Height is left out: the hand must be a rail's half width from the middle of the ladder's
        // plane, seen from above, on either side.
        EXPECT_NEAR(glm::distance(glm::vec2(hand.x, hand.z), glm::vec2(plane.x, plane.z)), ClimbLadder::kRailHalfWidth, 1e-3f);
        // The feet follow the two hands in the limb list. A remainder near 0 puts the foot's
        // height at a multiple of the rung spacing.
        const float foot = c.limbs[2 + side].target->Position().y;
        EXPECT_NEAR(std::fmod(foot, ClimbLadder::kRungSpacing), 0.0f, 1e-3f) << foot;
        // The limb itself points at its target.
        const engine::Transform* joint = ik->solver.limbs[side].Get();
        const glm::vec3 along = joint->Rotation() * glm::vec3(0.0f, -1.0f, 0.0f);
        // Both vectors have length 1, so a dot product above 0.99 allows the limb to miss its
        // target's direction by about 8 degrees.
        EXPECT_GT(glm::dot(along, glm::normalize(hand - joint->Position())), 0.99f) << side;
    }
    // Leaving the climb must let go of the ladder entirely: no grip and no weight left on the
    // pose.
    hold(MinionController::States::Wait);
    EXPECT_EQ(ik->CurrentGrip(), MinionIK::Grip::None);
    EXPECT_FLOAT_EQ(c.GetWeight(), 0.0f);
}

// The grip's weight blends in over a drawn pose; with no picture drawn it is simply set.
TEST_F(ClimbingMinion, TheGripWeightBlendsOnlyWhilePicturesAreDrawn) {
    ASSERT_NO_FATAL_FAILURE(Start(miniontest::Tower(2, 2, 12)));
    const ClimbPath& path = level->ClimbPaths.front();
    MinionController* minion = Spawn(0, path.StartPosition + glm::vec3(0.0f, 1.5f, 0.0f));
    Frame(2);
    minion->SetEnabled(false);
    auto* ik = minion->gameObject().GetComponent<MinionIK>();
    ASSERT_NE(ik, nullptr);
    const CharacterIKController& c = *ik->ik;
    // The weight after each of `frames` frames held in that state.
    const auto held = [&](MinionController::States state, int frames) {
        std::vector<float> weights;
        for (int i = 0; i < frames; ++i) {
            minion->currentState = state;
            Frame();
            weights.push_back(c.GetWeight());
        }
        return weights;
    };
    // Both halves of the test start from a weight of exactly 0, so any later value comes from the
    // climb.
    ASSERT_EQ(held(MinionController::States::Wait, 10).back(), 0.0f);
    {
        // The weight is simply set while this object lives, so one frame is enough to go from 0 to
        // 1 and one to go back. The block ends its life before the blending is measured.
        const engine::NullRenderer headless;
        EXPECT_EQ(held(MinionController::States::ClimbUp, 1).back(), 1.0f);
        EXPECT_EQ(held(MinionController::States::Wait, 1).back(), 0.0f);
    }
    const std::vector<float> blend = held(MinionController::States::ClimbUp, 10);
    EXPECT_GT(blend.front(), 0.0f);
    EXPECT_LT(blend.front(), 1.0f);
    // Equal neighbours pass the sorted check, so the weight may reach 1 early and stay there, but
    // it may not dip; it must be exactly 1 by the tenth frame.
    EXPECT_TRUE(std::is_sorted(blend.begin(), blend.end()));
    EXPECT_EQ(blend.back(), 1.0f);
}

}  // namespace
