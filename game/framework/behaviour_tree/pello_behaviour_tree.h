// The root of a behaviour tree: holds the top node, steps it and logs the tree's outline.
#pragma once

#include <memory>
#include <string>

#include "game/framework/behaviour_tree/pello_node.h"
#include "game/framework/behaviour_tree/pello_sequence.h"

namespace Pello::BehaviourTree {

class PelloBehaviourTree : public PelloNode {
public:
    // One entry of the depth-first walk that prints the outline.
    struct NodeLevel {
        int Level;
        PelloNode* Node;
    };

    using PelloNode::PelloNode;

    static std::unique_ptr<PelloBehaviourTree> CreateTree(std::string treeName) {
        return std::make_unique<PelloBehaviourTree>(std::move(treeName));
    }

    // Adds a sequence under the tree; returns the new sequence.
    PelloSequence* CreateSequence(std::string name);

    // Logs, once, at information level, one line per node in depth-first order: as many "-"
    // as its depth, then its name.
    void Init();
};

}  // namespace Pello::BehaviourTree
