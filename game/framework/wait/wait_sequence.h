// An ordered set of waits run group by group: parts of one group number run together.
#pragma once

#include <memory>
#include <vector>

#include "game/framework/wait/wait.h"

namespace Pello::WaitSystem {

class WaitSequence : public Wait {
public:
    WaitSequence();

    std::shared_ptr<WaitSequence> Run();
    // A new group after the last one.
    std::shared_ptr<WaitSequence> Append(const std::shared_ptr<Wait>& wait);
    std::shared_ptr<WaitSequence> Append(float waitTime, WaitAction completeAction);
    // Into the group of the last append.
    std::shared_ptr<WaitSequence> Join(const std::shared_ptr<Wait>& wait);
    std::shared_ptr<WaitSequence> Join(float waitTime, WaitAction completeAction);
    // Into the given group.
    std::shared_ptr<WaitSequence> Insert(const std::shared_ptr<Wait>& wait, int id);
    std::shared_ptr<WaitSequence> Insert(float waitTime, int id, WaitAction completeAction);

    std::shared_ptr<Wait> Reset() override;

    // The parts of the group now running, in the order they were added.
    std::vector<std::shared_ptr<Wait>> CurrentGroup() const;

    std::vector<std::shared_ptr<Wait>> sequencedWaits;
    int lastID = 0;
    int currentID = 0;

private:
    std::shared_ptr<WaitSequence> Self();
    void AddPart(const std::shared_ptr<Wait>& wait, int id);
};

}  // namespace Pello::WaitSystem
