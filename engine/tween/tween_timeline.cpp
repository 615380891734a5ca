// The frame step: clocks, delays, loops, eases, sequences and the callbacks in creation order.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_values.h"

namespace engine {

namespace {

// Frame times are floats added up in double; this keeps "1 s at 30 fps" at 30 frames.
constexpr double kTimeSlack = 1e-5;

// One-shot callbacks are moved out first, so one may safely replace or end its own tween.
void FireOnce(std::function<void()>& callback) {
    if (!callback) return;
    std::function<void()> call = std::move(callback);
    callback = nullptr;
    call();
}

// Repeating callbacks are moved out while they run too, and put back unless replaced.
void FireKept(std::function<void()>& callback) {
    if (!callback) return;
    std::function<void()> call = std::move(callback);
    callback = nullptr;
    call();
    if (!callback) callback = std::move(call);
}

}  // namespace

void TweenManager::Advance() {
    Sweep();
    const float scaled = Time::DeltaTime();
    const float real = Time::UnscaledDeltaTime();
    const size_t count = order_.size();
    advancing_ = true;
    carriedThisStep_ = 0;
    // Tweens made during the step wait a frame, except those carried over from a completion.
    for (size_t i = 0; i < order_.size(); ++i) {
        const uint32_t slot = order_[i];
        TweenRecord& record = pool_[slot];
        if (i >= count && !record.carried) continue;
        if (!record.alive || record.paused || record.parent != kNoSlot) continue;
        if (TargetGone(record)) {
            Drop(slot);
            continue;
        }
        if (record.carried) {
            record.carried = false;  // its elapsed time is the spare time it was given
        } else {
            record.elapsed += record.unscaled ? real : scaled;
        }
        if (!record.started) {
            if (record.elapsed + kTimeSlack < record.delay) continue;
            Begin(slot);
            if (!record.alive || record.paused) continue;
        }
        Step(slot, record.elapsed - record.delay);
    }
    advancing_ = false;
    Sweep();
}

bool TweenManager::TargetGone(const TweenRecord& record) const {
    return record.hasTarget && !record.target.Get();
}

double TweenManager::Length(const TweenRecord& record) const {
    return record.kind == TweenKind::Sequence ? record.extras->sequence->length : record.duration;
}

float TweenManager::EaseAt(const TweenRecord& record, float progress) const {
    if (record.extras && record.extras->curve && !record.extras->curve->Empty()) {
        const AnimationCurve& curve = *record.extras->curve;
        return curve.Evaluate(curve.StartTime() + progress * (curve.EndTime() - curve.StartTime()));
    }
    return EvaluateEase(record.ease, progress);
}

void TweenManager::Begin(uint32_t slot) {
    TweenRecord& record = pool_[slot];
    record.started = true;
    if (record.kind != TweenKind::Sequence) {
        CaptureTweenStart(record);
        if (record.speedBased) {
            const float speed = record.duration;
            if (speed > 0.0f) {
                record.duration = TweenDistance(record) / speed;
            } else {
                Log::Error("Tween speed must be positive, got " + std::to_string(speed) +
                           "; the tween ends at once");
                record.duration = 0.0f;
            }
        }
    }
    if (record.extras) FireOnce(record.extras->onStart);
}

void TweenManager::Step(uint32_t slot, double time) {
    const bool done = Place(slot, time);
    TweenRecord& record = pool_[slot];
    if (!record.alive) return;
    if (record.extras) FireKept(record.extras->onUpdate);
    if (done && record.alive) Finish(slot, std::max(0.0, time - Length(record) * std::max(1, record.loops)));
}

bool TweenManager::Place(uint32_t slot, double time) {
    TweenRecord& record = pool_[slot];
    const double length = Length(record);
    const int loops = std::max(1, record.loops);
    const bool done = record.loops >= 0 && time + kTimeSlack >= length * loops;
    int loop = 0;
    double local = length;
    if (done) {
        loop = loops - 1;
    } else if (time < length) {
        local = time;  // most tweens are in their first loop; spare them the division
    } else if (length > 0.0) {
        loop = static_cast<int>(std::floor(time / length));
        local = time - loop * length;
    }
    const int previousLoop = record.loopIndex;
    record.loopIndex = loop;
    double progress = length > 0.0 ? std::clamp(local / length, 0.0, 1.0) : 1.0;
    if (record.loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1.0 - progress;
    const float eased = EaseAt(record, static_cast<float>(progress));
    if (record.kind == TweenKind::Sequence) {
        PlaceSequence(slot, eased * length, loop != previousLoop, previousLoop);
    } else {
        ApplyTweenValue(record, eased);
    }
    return done;
}

void TweenManager::PlaceSequence(uint32_t slot, double time, bool wrapped, int previousLoop) {
    TweenRecord& record = pool_[slot];
    if (wrapped) {
        // Finish the loop that ended first, so its last steps and callbacks are not skipped.
        const bool wasBackward = record.loopType == LoopType::Yoyo && previousLoop % 2 == 1;
        MoveSequence(slot, wasBackward ? 0.0 : record.extras->sequence->length);
        if (!pool_[slot].alive) return;
        if (record.loopType == LoopType::Restart) MoveSequence(slot, 0.0);
    }
    if (pool_[slot].alive) MoveSequence(slot, time);
}

void TweenManager::MoveSequence(uint32_t slot, double time) {
    SequenceData& sequence = *pool_[slot].extras->sequence;
    const double from = sequence.cursor;
    if (time >= from) {
        SequenceForward(slot, sequence, from, time);
        sequence.cursor = time;
    } else {
        SequenceBackward(sequence, from, time);
        // Back at the start, callbacks at time 0 are due again.
        sequence.cursor = time <= 0.0 ? -1.0 : time;
    }
}

void TweenManager::SequenceForward(uint32_t slot, SequenceData& sequence, double from, double to) {
    for (SequenceStep& step : sequence.steps) {
        if (step.start > to) continue;
        if (step.slot == kNoSlot) {
            if (step.start > from && step.callback) step.callback();
        } else if (!step.completed) {
            const uint32_t child = step.slot;
            if (!step.started) {
                step.started = true;
                if (TargetGone(pool_[child])) {
                    step.completed = true;
                    continue;
                }
                Begin(child);
            }
            const bool done = Place(child, std::min(to - step.start, step.length));
            // A child's record and extras stay put until the frame's sweep, whatever callbacks do.
            TweenExtras* extras = pool_[child].extras.get();
            if (extras) FireKept(extras->onUpdate);
            if (done) {
                step.completed = true;
                if (extras) FireKept(extras->onComplete);
            }
        }
        if (!pool_[slot].alive) return;
    }
}

void TweenManager::SequenceBackward(SequenceData& sequence, double from, double to) {
    // Later steps go back first, so where steps share a property the earliest one's start wins.
    for (auto it = sequence.steps.rbegin(); it != sequence.steps.rend(); ++it) {
        SequenceStep& step = *it;
        if (step.slot == kNoSlot || !step.started) continue;
        if (step.start > from || step.start + step.length < to) continue;
        const double local = std::clamp(to - step.start, 0.0, step.length);
        Place(step.slot, local);
        step.completed = local >= step.length;
    }
}

void TweenManager::Complete(uint32_t slot) {
    TweenRecord& record = pool_[slot];
    if (TargetGone(record)) {
        Drop(slot);
        return;
    }
    if (!record.started) {
        Begin(slot);
        if (!record.alive) return;
    }
    if (record.loops < 0) record.loops = record.loopIndex + 1;
    Step(slot, Length(record) * record.loops);
}

void TweenManager::Finish(uint32_t slot, double spare) {
    TweenRecord& record = pool_[slot];
    std::function<void()> onComplete;
    if (record.extras) onComplete = std::move(record.extras->onComplete);
    Drop(slot);
    if (!onComplete) return;
    const double outer = spare_;
    spare_ = spare;
    onComplete();
    spare_ = outer;
}

}  // namespace engine
