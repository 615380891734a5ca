// A composite that tries its children in order, one step each, until one succeeds.
#pragma once

#include <memory>
#include <string>

#include "game/framework/behaviour_tree/pello_leaf.h"
#include "game/framework/behaviour_tree/pello_node.h"

namespace Pello::BehaviourTree {

class PelloSelector : public PelloNode {
public:
    using PelloNode::PelloNode;

    static std::unique_ptr<PelloSelector> CreateSelector(std::string name) {
        return std::make_unique<PelloSelector>(std::move(name));
    }

    // Adds a leaf; returns this selector, so leaves chain.
    PelloSelector* CreateLeaf(std::string name, PelloLeaf::Tick processMethod);

    // A failure moves on to the next child and answers Running, or, after the last child,
    // starts over and answers Failure. A success starts over and answers Success.
    Status Process() override;
};

}  // namespace Pello::BehaviourTree
