// The example character of the behaviour tree: goes through a door, takes the diamond to the van.
#include "game/framework/behaviour_tree/robber_behaviour.h"

#include <glm/glm.hpp>
#include <string>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/framework/behaviour_tree/pello_selector.h"

namespace Pello::BehaviourTree {

namespace {

// Closer than this counts as being at a place, and a path ending farther away cannot reach it.
constexpr float kArrivalDistance = 2.0f;

}  // namespace

void RobberBehaviour::Start() {
    agent_ = gameObject().GetComponent<StraightLineAgent>();
    if (!agent_)
        engine::Log::Error("RobberBehaviour on \"" + gameObject().Name() +
                           "\" has no StraightLineAgent");

    tree = PelloBehaviourTree::CreateTree("Tree");
    PelloSequence* steal = tree->CreateSequence("Steal Something");
    steal->CreateSelector("Open Door")
        ->CreateLeaf("Go To FrontDoor", [this] { return GoTo(frontDoor, "frontDoor"); })
        ->CreateLeaf("Go To BackDoor", [this] { return GoTo(backDoor, "backDoor"); });
    steal->CreateLeaf("Go To Diamond", [this] { return GoToDiamond(); })
        ->CreateLeaf("Go To Van", [this] { return GoTo(van, "van"); });
    tree->Init();
}

void RobberBehaviour::Update() {
    if (tree && treeStatus != PelloNode::Status::Success) treeStatus = tree->Process();
}

PelloNode::Status RobberBehaviour::GoToLocation(const glm::vec3& destination) {
    if (!agent_) return PelloNode::Status::Failure;
    if (state == ActionState::Idle) {
        agent_->SetDestination(destination);
        state = ActionState::Working;
        return PelloNode::Status::Running;
    }
    if (glm::distance(agent_->PathEndPosition(), destination) >= kArrivalDistance) {
        state = ActionState::Idle;
        return PelloNode::Status::Failure;
    }
    if (glm::distance(transform().Position(), destination) < kArrivalDistance) {
        state = ActionState::Idle;
        return PelloNode::Status::Success;
    }
    return PelloNode::Status::Running;
}

PelloNode::Status RobberBehaviour::GoTo(const engine::Ref<engine::GameObject>& target,
                                        const char* what) {
    if (!target) {
        engine::Log::Error(std::string("RobberBehaviour has no ") + what + " to go to");
        return PelloNode::Status::Failure;
    }
    return GoToLocation(target->transform().Position());
}

PelloNode::Status RobberBehaviour::GoToDiamond() {
    const PelloNode::Status status = GoTo(diamond, "diamond");
    // Carried from here on: it follows the robber to the van.
    if (status == PelloNode::Status::Success) diamond->transform().SetParent(&transform());
    return status;
}

}  // namespace Pello::BehaviourTree
