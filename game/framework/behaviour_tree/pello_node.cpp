// Base of every behaviour-tree node: its children in order and the one it is working on.
#include "game/framework/behaviour_tree/pello_node.h"

#include "engine/core/log.h"

namespace Pello::BehaviourTree {

PelloNode::Status PelloNode::Process() {
    PelloNode* child = CurrentChild();
    return child ? child->Process() : Status::Failure;
}

void PelloNode::AddChild(std::unique_ptr<PelloNode> node) {
    children.push_back(std::move(node));
}

PelloNode* PelloNode::CurrentChild() {
    if (currentChild < 0 || static_cast<size_t>(currentChild) >= children.size()) {
        engine::Log::Error("Behaviour tree node \"" + name + "\" has no child " +
                           std::to_string(currentChild) + " to process");
        return nullptr;
    }
    return children[static_cast<size_t>(currentChild)].get();
}

}  // namespace Pello::BehaviourTree
