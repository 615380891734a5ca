// Base of every behaviour-tree node: its children in order and the one it is working on.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Pello::BehaviourTree {

class PelloNode {
public:
    enum class Status { Success = 0, Running = 1, Failure = 2 };

    explicit PelloNode(std::string nodeName) : name(std::move(nodeName)) {}
    virtual ~PelloNode() = default;
    PelloNode(const PelloNode&) = delete;
    PelloNode& operator=(const PelloNode&) = delete;

    // Processes the child at currentChild.
    virtual Status Process();
    void AddChild(std::unique_ptr<PelloNode> node);

    std::vector<std::unique_ptr<PelloNode>> children;
    int currentChild = 0;
    std::string name;

protected:
    // The child at currentChild; a node with no children logs an error and gives null, so a
    // badly built tree fails instead of reading past its list.
    PelloNode* CurrentChild();
};

}  // namespace Pello::BehaviourTree
