// The root of a behaviour tree: holds the top node, steps it and logs the tree's outline.
#include "game/framework/behaviour_tree/pello_behaviour_tree.h"

#include <vector>

#include "engine/core/log.h"

namespace Pello::BehaviourTree {

PelloSequence* PelloBehaviourTree::CreateSequence(std::string name) {
    auto sequence = PelloSequence::CreateSequence(std::move(name));
    PelloSequence* added = sequence.get();
    AddChild(std::move(sequence));
    return added;
}

void PelloBehaviourTree::Init() {
    std::string outline;
    std::vector<NodeLevel> stack{{0, this}};
    while (!stack.empty()) {
        const NodeLevel next = stack.back();
        stack.pop_back();
        outline += std::string(static_cast<size_t>(next.Level), '-') + next.Node->name + "\n";
        // Pushed in reverse so the children come off the stack in their own order.
        for (auto it = next.Node->children.rbegin(); it != next.Node->children.rend(); ++it) {
            stack.push_back({next.Level + 1, it->get()});
        }
    }
    engine::Log::Info(outline);
}

}  // namespace Pello::BehaviourTree
