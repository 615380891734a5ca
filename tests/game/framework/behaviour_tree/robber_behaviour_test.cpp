// The robber example end to end: through a door, to the diamond, to the van, on its own agent.
#include "game/framework/behaviour_tree/robber_behaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

using namespace Pello::BehaviourTree;
using engine::GameObject;

namespace {

// Builds a small scene with the robber at the origin, the doors on opposite sides of it, and the
// diamond and van further off. Tests change the scene before the first frame and then let
// RunUntilDone drive it.
class Robber : public ::testing::Test {
protected:
    Robber() {
        robberObject = GameObject::Create("robber");
        agent = robberObject->AddComponent<StraightLineAgent>();
        // At 30 frames a second this is 0.2 units a frame.
        agent->speed = 6.0f;
        robber = robberObject->AddComponent<RobberBehaviour>();
        robber->frontDoor = Place("frontDoor", {0, 0, 10});
        robber->backDoor = Place("backDoor", {0, 0, -10});
        robber->diamond = Place("diamond", {5, 0, 20});
        robber->van = Place("van", {-10, 0, 0});
    }

    // Returns a plain pointer to an object the caller does not delete; the behaviour's fields hold
    // it as a Ref.
    static GameObject* Place(const char* name, const glm::vec3& at) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(at);
        return object;
    }

    // Dereferences the target, so it must still exist. The test that destroys the van must not ask
    // for the distance to it.
    float DistanceTo(const engine::Ref<GameObject>& target) const {
        return glm::distance(robberObject->transform().Position(), target->transform().Position());
    }

    // Frames until the tree succeeds (or a generous limit); the closest the robber came to the back
    // door.
    float RunUntilDone() {
        // Sampled before the first frame so that the starting distance counts too.
        float closestToBackDoor = DistanceTo(robber->backDoor);
        // The limit is 20 simulated seconds, or 120 units of walking. The front door route is
        // about 10 + 11.2 + 25 = 46 units, so it fits easily, while runs that cannot succeed use
        // up all 600 frames.
        for (int frame = 0; frame < 600 && robber->treeStatus != PelloNode::Status::Success;
             ++frame) {
            runtime.Frame(1.0 / 30);
            closestToBackDoor = std::min(closestToBackDoor, DistanceTo(robber->backDoor));
        }
        return closestToBackDoor;
    }

    // Members are built in this order before the constructor body runs, so logging is captured and
    // the runtime exists when the first object is created. Destruction goes the other way, so the
    // capture outlasts the runtime.
    engine::LogCapture log;
    engine::Runtime runtime;
    GameObject* robberObject;
    StraightLineAgent* agent;
    RobberBehaviour* robber;
};

}  // namespace

TEST_F(Robber, LogsItsOutlineOnceAndCarriesTheDiamondToTheVan) {
    const float closestToBackDoor = RunUntilDone();
    EXPECT_EQ(robber->treeStatus, PelloNode::Status::Success);
    EXPECT_EQ(
        log.Count(engine::LogLevel::Info,
                  "Tree\n-Steal Something\n--Open Door\n---Go To FrontDoor\n---Go To BackDoor\n"
                  "--Go To Diamond\n--Go To Van\n"),
        1);
    // The tree may succeed before the robber stands exactly on the van, hence a radius here and an
    // exact comparison after the extra frames.
    EXPECT_LT(DistanceTo(robber->van), 2.0f);
    EXPECT_EQ(robber->diamond->transform().Parent(), &robberObject->transform());
    // The diamond started 25 units from the van, so one left behind would be more than 23 from the
    // robber by now.
    EXPECT_LT(DistanceTo(robber->diamond), 20.0f);
    // The front door was open to it, so it never went round the back.
    EXPECT_GT(closestToBackDoor, 8.0f);

    // Done: the tree is no longer stepped and the agent just finishes its walk to the van.
    for (int i = 0; i < 30; ++i) runtime.Frame(1.0 / 30);
    EXPECT_EQ(robber->treeStatus, PelloNode::Status::Success);
    // Fewer than 2 units remained, at most 10 frames of walking, so 30 frames suffice. Exact
    // equality holds only if the agent lands on its destination without overshooting.
    EXPECT_EQ(robberObject->transform().Position(), robber->van->transform().Position());
}

// The walkable box now ends at z = 5, five units short of the front door, so the selector has to
// fall through to the back door.
TEST_F(Robber, GoesRoundTheBackWhenTheFrontDoorCannotBeReached) {
    agent->walkableMax = {100, 100, 5};
    // At its usual z = 20 the diamond would lie outside the box as well, and the run could not
    // finish.
    robber->diamond->transform().SetPosition({5, 0, 4});
    const float closestToBackDoor = RunUntilDone();
    EXPECT_EQ(robber->treeStatus, PelloNode::Status::Success);
    EXPECT_LT(closestToBackDoor, 2.0f);
    EXPECT_EQ(robber->diamond->transform().Parent(), &robberObject->transform());
    EXPECT_LT(DistanceTo(robber->van), 2.0f);
}

TEST_F(Robber, WithoutAnAgentItSaysSoAndNeverSucceeds) {
    // Done before any frame has run. The error expected below shows that the behaviour looks for
    // its agent later than its own creation. The agent pointer is dangling from here on.
    engine::World::Current().DestroyImmediate(agent);
    RunUntilDone();
    EXPECT_NE(robber->treeStatus, PelloNode::Status::Success);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "RobberBehaviour on \"robber\" has no StraightLineAgent"));
    EXPECT_EQ(robber->diamond->transform().Parent(), nullptr);
}

// Only the last leaf needs the van, so the earlier steps still succeed and the diamond ends up
// attached to the robber.
TEST_F(Robber, AMissingPlaceIsNamedAndFails) {
    engine::DestroyImmediate(robber->van.Get());
    RunUntilDone();
    EXPECT_NE(robber->treeStatus, PelloNode::Status::Success);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RobberBehaviour has no van to go to"));
    EXPECT_EQ(robber->diamond->transform().Parent(), &robberObject->transform());
}

TEST(StraightLineAgent, WalksStraightAtItsSpeedAndStopsAtTheBoxEdge) {
    // Created before the walker, which needs a running world to live in.
    engine::Runtime runtime;
    GameObject* walker = GameObject::Create("walker");
    auto* agent = walker->AddComponent<StraightLineAgent>();
    EXPECT_EQ(agent->PathEndPosition(), glm::vec3(0));
    agent->speed = 3.0f;
    agent->walkableMax = {100, 100, 2};
    agent->SetDestination({0, 0, 10});
    // The end of the path is cut to the box as soon as the destination is set, before any frame: z
    // = 10 becomes 2.
    EXPECT_EQ(agent->PathEndPosition(), glm::vec3(0, 0, 2));
    runtime.Frame(1.0 / 30);
    // One frame covers 3 / 30 = 0.1 units, at full speed from the start.
    EXPECT_NEAR(walker->transform().Position().z, 0.1f, 1e-5f);
    // The remaining 1.9 units take 19 frames; the surplus ones check that the walker stays on the
    // edge.
    for (int i = 0; i < 60; ++i) runtime.Frame(1.0 / 30);
    EXPECT_EQ(walker->transform().Position(), glm::vec3(0, 0, 2));
}
