// The example character of the behaviour tree: goes through a door, takes the diamond to the van.
#pragma once

#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/framework/behaviour_tree/pello_behaviour_tree.h"
#include "game/framework/behaviour_tree/straight_line_agent.h"

namespace Pello::BehaviourTree {

class RobberBehaviour : public engine::Behaviour {
public:
    enum class ActionState { Idle, Working };

    // Takes the agent on the same object, builds the tree and logs its outline.
    void Start() override;
    // Steps the tree once per frame until it has succeeded.
    void Update() override;

    engine::Ref<engine::GameObject> frontDoor;
    engine::Ref<engine::GameObject> backDoor;
    engine::Ref<engine::GameObject> diamond;
    engine::Ref<engine::GameObject> van;

    std::unique_ptr<PelloBehaviourTree> tree;
    PelloNode::Status treeStatus = PelloNode::Status::Running;
    ActionState state = ActionState::Idle;

private:
    PelloNode::Status GoToLocation(const glm::vec3& destination);
    PelloNode::Status GoTo(const engine::Ref<engine::GameObject>& target, const char* what);
    PelloNode::Status GoToDiamond();

    engine::Ref<StraightLineAgent> agent_;
};

}  // namespace Pello::BehaviourTree
