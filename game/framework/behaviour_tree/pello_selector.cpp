// A composite that tries its children in order, one step each, until one succeeds.
#include "game/framework/behaviour_tree/pello_selector.h"

namespace Pello::BehaviourTree {

PelloSelector* PelloSelector::CreateLeaf(std::string name, PelloLeaf::Tick processMethod) {
    AddChild(PelloLeaf::CreateLeaf(std::move(name), std::move(processMethod)));
    return this;
}

PelloNode::Status PelloSelector::Process() {
    PelloNode* child = CurrentChild();
    if (!child) return Status::Failure;
    const Status status = child->Process();
    if (status == Status::Running) return status;
    if (status == Status::Success) {
        currentChild = 0;
        return status;
    }
    ++currentChild;
    if (static_cast<size_t>(currentChild) < children.size()) return Status::Running;
    currentChild = 0;
    return Status::Failure;
}

}  // namespace Pello::BehaviourTree
