// Tween storage, lookup, kills and sequence building.
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {
// Shared by every manager, so a key made by one cannot match a record held by another. It begins
// at 1 because serial 0 marks a free slot.
uint64_t nextSerial = 1;
}  // namespace

// The initializer saves the old current_ before the body replaces it, so managers nest like a
// stack. They must be destroyed in reverse order of creation, since the destructor puts previous_
// back without checking which manager is current.
TweenManager::TweenManager() : previous_(current_) {
    current_ = this;
}

TweenManager::~TweenManager() {
    current_ = previous_;
}

// Takes the slot freed last, or grows the pool when none is free. A reused record was reset by
// Free(), so only fields that differ from the defaults are set here.
TweenKey TweenManager::Create(TweenKind kind, Ref<Object> target, bool hasTarget) {
    uint32_t slot;
    if (free_.empty()) {
        slot = pool_.Grow();
    } else {
        slot = free_.back();
        free_.pop_back();
    }
    TweenRecord& record = pool_[slot];
    record.serial = nextSerial++;
    record.kind = kind;
    record.target = target;
    record.hasTarget = hasTarget;
    record.alive = true;
    if (kind == TweenKind::Sequence) {
        record.ease = Ease::Linear;
        // Length, HasTarget and Drop dereference this without a check, so a sequence record must
        // have it from the start.
        record.Extras().sequence = std::make_unique<SequenceData>();
    }
    order_.push_back(slot);
    return {slot, record.serial};
}

void TweenManager::KillOne(const TweenKey& key, bool complete) {
    TweenRecord* record = Find(key);
    if (!record) return;
    // The parent's step refers to this tween by bare slot number, with no serial to reveal that
    // the slot has since gone to another tween.
    if (record->parent != kNoSlot) {
        Log::Error("A tween inside a sequence cannot be killed on its own; kill the sequence");
        return;
    }
    if (complete) {
        Complete(key.slot);
    } else {
        Drop(key.slot);
    }
}

int TweenManager::Kill(const std::string& id, bool complete) {
    int killed = 0;
    // Completion callbacks may create tweens, which grows order_. The fixed count leaves those
    // newcomers alone, and indexing survives a reallocation.
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t slot = order_[i];
        const TweenRecord& record = pool_[slot];
        if (!record.alive || record.parent != kNoSlot || !record.extras || record.extras->id.empty() ||
            record.extras->id != id)
            continue;
        complete ? Complete(slot) : Drop(slot);
        ++killed;
    }
    return killed;
}

int TweenManager::KillTarget(const Object* target) {
    if (!target) return 0;
    int killed = 0;
    // Iterating directly works here because Drop runs no callbacks and leaves order_ untouched.
    for (const uint32_t slot : order_) {
        const TweenRecord& record = pool_[slot];
        if (!record.alive || record.parent != kNoSlot) continue;
        // Most tweens are plain ones on some other object; only sequences need the walk.
        const bool mine = record.kind == TweenKind::Sequence ? HasTarget(slot, target)
                                                             : record.hasTarget && record.target.Is(target);
        if (!mine) continue;
        Drop(slot);
        ++killed;
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t slot = order_[i];
        const TweenRecord& record = pool_[slot];
        if (!record.alive || record.parent != kNoSlot) continue;
        complete ? Complete(slot) : Drop(slot);
        ++killed;
    }
    return killed;
}

// order_ keeps ended and adopted slots until the next Sweep, so its size alone would count too
// many.
size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(std::count_if(order_.begin(), order_.end(), [this](uint32_t slot) {
        const TweenRecord& record = pool_[slot];
        return record.alive && record.parent == kNoSlot;
    }));
}

// Recurses through nested sequences, so a target several levels down still matches the outermost
// one.
bool TweenManager::HasTarget(uint32_t slot, const Object* target) const {
    const TweenRecord& record = pool_[slot];
    if (record.hasTarget && record.target.Is(target)) return true;
    if (record.kind != TweenKind::Sequence) return false;
    const auto& steps = record.extras->sequence->steps;
    return std::any_of(steps.begin(), steps.end(), [&](const SequenceStep& step) {
        return step.slot != kNoSlot && HasTarget(step.slot, target);
    });
}

SequenceData* TweenManager::EditableSequence(const TweenKey& sequence) {
    TweenRecord* record = Find(sequence);
    if (!record) return nullptr;
    if (record->kind != TweenKind::Sequence) {
        Log::Error("Only a sequence takes steps");
        return nullptr;
    }
    // Adopt copies a sequence's length into its parent's step, so steps added after joining would
    // not lengthen that step.
    if (record->started || record->parent != kNoSlot) {
        Log::Error("A sequence takes steps only before it starts and before it joins another");
        return nullptr;
    }
    return record->extras->sequence.get();
}

// Fixes the child's place on the timeline from its current settings. With at = 1, a delay of 0.5,
// a duration of 2 and 3 loops, the step starts at 1.5, lasts 6 and stretches the timeline to at
// least 7.5.
bool TweenManager::Adopt(const TweenKey& sequence, const TweenKey& child, double at) {
    SequenceData* timeline = EditableSequence(sequence);
    TweenRecord* record = Find(child);
    if (!timeline) return false;
    std::string refusal;
    if (!record) {
        refusal = "it has ended";
    } else if (child.slot == sequence.slot) {
        // Longer cycles cannot form either: a sequence that already has a parent is refused by
        // EditableSequence.
        refusal = "a sequence cannot hold itself";
    } else if (record->parent != kNoSlot) {
        refusal = "it is already in a sequence";
    } else if (record->started || record->elapsed > 0.0) {
        // A tween partway through its delay is refused too, because the step counts the whole
        // delay again.
        refusal = "it has already started";
    } else if (record->loops < 0) {
        refusal = "it loops forever";
    } else if (record->speedBased) {
        refusal = "a speed-based tween has no length before it starts";
    }
    if (!refusal.empty()) {
        Log::Error("Tween not added to the sequence: " + refusal);
        return false;
    }
    SequenceStep step;
    step.slot = child.slot;
    step.start = std::max(0.0, at) + record->delay;
    step.length = Length(*record) * std::max(1, record->loops);
    record->parent = sequence.slot;
    // Stored without the child's delay, so a joined tween is shifted by its own delay only.
    timeline->lastStart = std::max(0.0, at);
    timeline->length = std::max(timeline->length, step.start + step.length);
    timeline->steps.push_back(std::move(step));
    orderDirty_ = true;
    return true;
}

void TweenManager::CarryOver(const TweenKey& key) {
    TweenRecord* record = Find(key);
    if (!record || !advancing_ || spare_ <= 0.0 || record->started || record->parent != kNoSlot) return;
    if (record->carried || carriedThisStep_ >= kMaxCarriedPerStep) return;
    ++carriedThisStep_;
    record->carried = true;
    // Any delay is paid out of the spare time: 0.010 s spare with a 0.004 s delay starts the tween
    // 0.006 s in.
    record->elapsed = spare_;
}

// Only marks the record. It and its extras stay readable until Sweep, which callers still working
// on the tween rely on. The alive test keeps a slot from entering toFree_ twice and later being
// handed to two tweens.
void TweenManager::Drop(uint32_t slot) {
    TweenRecord& record = pool_[slot];
    if (!record.alive) return;
    record.alive = false;
    toFree_.push_back(slot);
    orderDirty_ = true;
    if (record.kind != TweenKind::Sequence) return;
    for (const SequenceStep& step : record.extras->sequence->steps) {
        if (step.slot != kNoSlot) Drop(step.slot);
    }
}

void TweenManager::Sweep() {
    if (!orderDirty_) return;
    for (const uint32_t slot : toFree_) {
        pool_[slot].Free();
        free_.push_back(slot);
    }
    toFree_.clear();
    // Freed slots must leave order_ before Create can reuse them, or the new tween would be listed
    // twice and stepped twice a frame. The erase keeps creation order.
    std::erase_if(order_, [this](uint32_t slot) {
        const TweenRecord& record = pool_[slot];
        return !record.alive || record.parent != kNoSlot;
    });
    orderDirty_ = false;
}

}  // namespace engine
