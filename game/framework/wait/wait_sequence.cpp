// Building a sequence out of parts and group numbers.
#include "game/framework/wait/wait_sequence.h"

namespace Pello::WaitSystem {

// Keeps the parts in one flat list, each tagged with a group number in ID. The service ticks the
// parts whose ID equals currentID, drops each as it ends, and moves to the next number when none
// are left, until lastID is done. A sequence starts inactive so that it can be filled before Run.
WaitSequence::WaitSequence() : Wait(0.0f, nullptr) {
    IsSequence = true;
    IsActive = false;
}

std::shared_ptr<WaitSequence> WaitSequence::Self() {
    return std::static_pointer_cast<WaitSequence>(shared_from_this());
}

void WaitSequence::AddPart(const std::shared_ptr<Wait>& wait, int id) {
    if (!wait) return;
    wait->ID = id;
    // The pass skips flagged waits on ActiveWaits, leaving their ticking to the sequence.
    wait->IsSequencePart = true;
    sequencedWaits.push_back(wait);
}

std::shared_ptr<WaitSequence> WaitSequence::Run() {
    IsActive = true;
    return Self();
}

std::shared_ptr<WaitSequence> WaitSequence::Append(const std::shared_ptr<Wait>& wait) {
    lastID += 1;
    // Copied at this moment, so RunOnFixedUpdate on the sequence has to come before Append.
    if (wait) wait->IsFixedUpdate = IsFixedUpdate;
    AddPart(wait, lastID);
    return Self();
}

std::shared_ptr<WaitSequence> WaitSequence::Append(float waitTime, WaitAction completeAction) {
    lastID += 1;
    AddPart(JustWait(waitTime)->OnComplete(std::move(completeAction)), lastID);
    return Self();
}

std::shared_ptr<WaitSequence> WaitSequence::Join(const std::shared_ptr<Wait>& wait) {
    if (lastID < 0) lastID = 0;
    AddPart(wait, lastID);
    return Self();
}

std::shared_ptr<WaitSequence> WaitSequence::Join(float waitTime, WaitAction completeAction) {
    return Join(JustWait(waitTime)->OnComplete(std::move(completeAction)));
}

std::shared_ptr<WaitSequence> WaitSequence::Insert(const std::shared_ptr<Wait>& wait, int id) {
    // lastID is not raised, and the sequence ends when its group is empty at lastID, so a part is
    // reached only if its id is no higher than that.
    AddPart(wait, id);
    return Self();
}

std::shared_ptr<WaitSequence> WaitSequence::Insert(float waitTime, int id, WaitAction completeAction) {
    return Insert(JustWait(waitTime)->OnComplete(std::move(completeAction)), id);
}

std::shared_ptr<Wait> WaitSequence::Reset() {
    // Wait::Reset clears IsSequence, so a repeated Reset leaves the parts alone.
    if (IsSequence) {
        for (const auto& part : sequencedWaits) part->Reset();
    }
    return Wait::Reset();
}

std::vector<std::shared_ptr<Wait>> WaitSequence::CurrentGroup() const {
    // A copy, because parts that end during the walk are erased from sequencedWaits.
    std::vector<std::shared_ptr<Wait>> group;
    for (const auto& part : sequencedWaits) {
        if (part->ID == currentID) group.push_back(part);
    }
    return group;
}

}  // namespace Pello::WaitSystem
