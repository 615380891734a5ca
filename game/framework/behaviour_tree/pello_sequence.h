// A composite that runs its children one after the other, one step each, until one does not
// succeed.
#pragma once

#include <memory>
#include <string>

#include "game/framework/behaviour_tree/pello_leaf.h"
#include "game/framework/behaviour_tree/pello_node.h"

namespace Pello::BehaviourTree {

class PelloSelector;

class PelloSequence : public PelloNode {
public:
    using PelloNode::PelloNode;

    static std::unique_ptr<PelloSequence> CreateSequence(std::string name) {
        return std::make_unique<PelloSequence>(std::move(name));
    }

    // Adds a leaf; returns this sequence, so leaves chain.
    PelloSequence* CreateLeaf(std::string name, PelloLeaf::Tick processMethod);
    // Adds a selector; returns the new selector.
    PelloSelector* CreateSelector(std::string name);

    // A success moves on to the next child and answers Running, or, after the last child,
    // starts over and answers Success. Running and Failure pass through; a failed child is
    // tried again on the next step.
    Status Process() override;
};

}  // namespace Pello::BehaviourTree
