// A tree leaf: asks its callback how the action went.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/framework/behaviour_tree/pello_node.h"

namespace Pello::BehaviourTree {

class PelloLeaf : public PelloNode {
public:
    using Tick = std::function<Status()>;

    PelloLeaf(std::string leafName, Tick processMethod)
        : PelloNode(std::move(leafName)), ProcessMethod(std::move(processMethod)) {}

    static std::unique_ptr<PelloLeaf> CreateLeaf(std::string leafName, Tick processMethod) {
        return std::make_unique<PelloLeaf>(std::move(leafName), std::move(processMethod));
    }

    // The callback's answer; Failure when there is no callback.
    Status Process() override { return ProcessMethod ? ProcessMethod() : Status::Failure; }

    Tick ProcessMethod;
};

}  // namespace Pello::BehaviourTree
