// A composite that runs its children one after the other, one step each, until one does not
// succeed.
#include "game/framework/behaviour_tree/pello_sequence.h"

#include "game/framework/behaviour_tree/pello_selector.h"

namespace Pello::BehaviourTree {

PelloSequence* PelloSequence::CreateLeaf(std::string name, PelloLeaf::Tick processMethod) {
    AddChild(PelloLeaf::CreateLeaf(std::move(name), std::move(processMethod)));
    return this;
}

PelloSelector* PelloSequence::CreateSelector(std::string name) {
    auto selector = PelloSelector::CreateSelector(std::move(name));
    PelloSelector* added = selector.get();
    AddChild(std::move(selector));
    return added;
}

PelloNode::Status PelloSequence::Process() {
    PelloNode* child = CurrentChild();
    if (!child) return Status::Failure;
    const Status status = child->Process();
    if (status != Status::Success) return status;
    ++currentChild;
    if (static_cast<size_t>(currentChild) < children.size()) return Status::Running;
    currentChild = 0;
    return Status::Success;
}

}  // namespace Pello::BehaviourTree
