// Owns every tween and advances them once per frame, scaled or real clock per tween.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/tween/tween_pool.h"
#include "engine/tween/tween_record.h"

namespace engine {

// Names one tween: its slot and the serial it had when made (serials are never reused).
struct TweenKey {
    uint32_t slot = kNoSlot;
    uint64_t serial = 0;
};

class TweenManager {
public:
    // The manager made last is the current one until it goes; tests make their own.
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Inline: every tween setting and query goes through these.
    static TweenManager& Current() { return *current_; }
    static bool Exists() { return current_ != nullptr; }

    // The frame's tween step: every running tween moves by its clock's frame time, in creation
    // order, and completes (callbacks included) in that order. Tweens made during it wait a frame.
    void Advance();

    // Each returns how many top-level tweens it ended. Killing never runs completion unless
    // complete is set, which jumps the tween to its end first. Tweens inside sequences have no
    // id of their own; a sequence goes when any tween in it has the target. An empty id names none.
    int Kill(const std::string& id, bool complete = false);
    int KillTarget(const Object* target);
    int KillAll(bool complete = false);
    // Top-level tweens not yet ended (a sequence counts once).
    size_t ActiveCount() const;

    // For the handles and builders in this folder.
    TweenKey Create(TweenKind kind, Ref<Object> target, bool hasTarget);
    TweenRecord* Find(const TweenKey& key) {
        if (key.slot >= pool_.Size()) return nullptr;
        TweenRecord& record = pool_[key.slot];
        return record.serial == key.serial && record.alive ? &record : nullptr;
    }
    void KillOne(const TweenKey& key, bool complete);
    // The timeline of an unstarted top-level sequence, or null (logged).
    SequenceData* EditableSequence(const TweenKey& sequence);
    // Moves an unstarted tween into the sequence at `at` seconds; refusals are logged.
    bool Adopt(const TweenKey& sequence, const TweenKey& child, double at);
    // See Tween::CarryOver.
    void CarryOver(const TweenKey& key);
    // In a completion callback during Advance: the frame's time that the ended tween left over,
    // which a carried-over tween starts with; 0 elsewhere.
    double Spare() const { return advancing_ ? spare_ : 0.0; }
    // Inside the frame's step: a tween made now waits for the next frame unless carried over.
    bool Advancing() const { return advancing_; }
    // Carried starts in one frame step at most; past it they wait for the next frame, so a chain
    // of moves that take no time cannot hold the frame for ever.
    static constexpr int kMaxCarriedPerStep = 1 << 16;

private:
    bool TargetGone(const TweenRecord& record) const;
    bool HasTarget(uint32_t slot, const Object* target) const;
    double Length(const TweenRecord& record) const;
    float EaseAt(const TweenRecord& record, float progress) const;
    void Begin(uint32_t slot);
    void Step(uint32_t slot, double time);
    bool Place(uint32_t slot, double time);
    void PlaceSequence(uint32_t slot, double time, bool wrapped, int previousLoop);
    void MoveSequence(uint32_t slot, double time);
    void SequenceForward(uint32_t slot, SequenceData& sequence, double from, double to);
    void SequenceBackward(SequenceData& sequence, double from, double to);
    void Complete(uint32_t slot);
    void Finish(uint32_t slot, double spare = 0.0);
    void Drop(uint32_t slot);
    void Sweep();

    // Records stay in place while callbacks make new tweens mid-frame.
    TweenPool pool_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> order_;   // top-level tweens in creation order
    std::vector<uint32_t> toFree_;  // ended this frame; their slots are reused after the frame
    bool orderDirty_ = false;
    // While a top-level tween's completion runs in Advance: its spare time of the frame.
    double spare_ = 0.0;
    bool advancing_ = false;
    int carriedThisStep_ = 0;
    TweenManager* previous_ = nullptr;
    static inline TweenManager* current_ = nullptr;
};

}  // namespace engine
