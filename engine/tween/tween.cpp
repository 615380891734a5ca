// Tween handle settings and queries, all through the current manager.
#include "engine/tween/tween.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/time/routine_scheduler.h"

namespace engine {

// Applies settings and queries to a tween record that is looked up by key_ in the current manager
// on each call. With no manager or no matching record the lookup gives null; setters then do
// nothing but still return *this, so a chain keeps working. Delay, loops, speed-based and relative
// go through Unstarted, which also refuses a tween that has started or belongs to a sequence. The
// remaining settings can change while the tween runs.
TweenRecord* Tween::Record() const {
    return TweenManager::Exists() ? TweenManager::Current().Find(key_) : nullptr;
}

TweenRecord* Tween::Unstarted(const char* setting) const {
    TweenRecord* record = Record();
    // A tween that is gone is passed over silently; only a setting made too late is logged.
    if (!record) return nullptr;
    if (record->started || record->parent != kNoSlot) {
        Log::Error(std::string(setting) + " must be set before a tween starts or joins a sequence");
        return nullptr;
    }
    return record;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenRecord* record = Record()) {
        record->ease = ease;
        // Drops a curve set earlier, so the latest SetEase call is the one that stands. A record
        // without extras has no curve to drop.
        if (record->extras) record->extras->curve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    // Copies the curve, so the caller's may be a temporary or change later. Tweens that should
    // share one curve without copies can use the shared_ptr overload.
    return SetEase(std::make_shared<const AnimationCurve>(curve));
}

Tween& Tween::SetEase(std::shared_ptr<const AnimationCurve> curve) {
    if (TweenRecord* record = Record()) record->Extras().curve = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenRecord* record = Unstarted("SetDelay")) record->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenRecord* record = Unstarted("SetLoops")) {
        // Every negative count becomes -1 and 0 becomes 1: -5 gives -1, 0 gives 1, 3 stays 3.
        record->loops = loops < 0 ? -1 : std::max(1, loops);
        record->loopType = type;
    }
    return *this;
}

Tween& Tween::CarryOver() {
    if (TweenManager::Exists()) TweenManager::Current().CarryOver(key_);
    return *this;
}

Tween& Tween::SetSpeedBased(bool on) {
    TweenRecord* record = Unstarted("SetSpeedBased");
    if (!record) return *this;
    switch (record->kind) {
        case TweenKind::PunchPosition:
        case TweenKind::PunchRotation:
        case TweenKind::PunchScale:
        case TweenKind::ShakePosition:
        case TweenKind::ShakeRotation:
        case TweenKind::Sequence:
            // Refused whatever `on` is, so passing false for a punch is logged too.
            Log::Error(
                "Punches, shakes and sequences have no distance, so they cannot be speed-based");
            return *this;
        // A kind added to the enum lands here and is accepted, whereas the default in SetRelative
        // refuses it until it gets a case of its own.
        default:
            record->speedBased = on;
    }
    return *this;
}

Tween& Tween::SetRelative(bool on) {
    TweenRecord* record = Unstarted("SetRelative");
    if (!record) return *this;
    switch (record->kind) {
        case TweenKind::BlendPosition:
        case TweenKind::BlendLocalPosition:
            break;  // blendable moves are relative already
        case TweenKind::Position:
        case TweenKind::LocalPosition:
        case TweenKind::LocalScale:
        case TweenKind::Float:
        case TweenKind::Color:
            record->relative = on;
            break;
        case TweenKind::Rotation:
        case TweenKind::LocalRotation:
            record->relative = on;
            break;
        default:
            Log::Error("Punches, shakes and sequences cannot be relative");
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool on) {
    if (TweenRecord* record = Record()) record->unscaled = on;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (TweenRecord* record = Record()) record->Extras().id = std::move(id);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    // Assigns rather than adds, so a second OnStart replaces the first; OnUpdate and OnComplete
    // behave the same way.
    if (TweenRecord* record = Record()) record->Extras().onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (TweenRecord* record = Record()) record->Extras().onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenRecord* record = Record()) record->Extras().onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (TweenManager::Exists()) TweenManager::Current().KillOne(key_, complete);
}

void Tween::Pause() {
    SetPaused(true);
}

void Tween::Play() {
    SetPaused(false);
}

void Tween::SetPaused(bool paused) {
    TweenRecord* record = Record();
    if (!record) return;
    if (record->parent != kNoSlot) {
        Log::Error("A tween inside a sequence plays with the sequence; pause the sequence");
        return;
    }
    record->paused = paused;
}

bool Tween::IsActive() const {
    // A paused tween still counts as active, since its record exists.
    return Record() != nullptr;
}

bool Tween::IsRunning() const {
    const TweenRecord* record = Record();
    // Means only that the record exists and is not paused, so a tween that has yet to start also
    // counts.
    return record && !record->paused;
}

float Tween::Duration() const {
    const TweenRecord* record = Record();
    if (!record) return 0.0f;
    // A sequence's length lives in its extras, not in the record's duration. Neither pointer is
    // checked, so a record of this kind must have both set.
    if (record->kind == TweenKind::Sequence)
        return static_cast<float>(record->extras->sequence->length);
    // A speed-based tween reports 0 until it starts, then its stored duration.
    return record->speedBased && !record->started ? 0.0f : record->duration;
}

void Tween::await_suspend(Routine::Handle awaiting) const {
    RoutineState& state = RoutineScheduler::StateOf(awaiting);
    const Tween self = *this;
    // The copy keeps the predicate independent of the awaited handle's lifetime, and each check
    // looks the key up again. The routine waits until the record is gone, so a paused tween holds
    // it for as long as the pause lasts.
    state.predicate = [self] { return !self.IsActive(); };
    RoutineScheduler::Current().BeginWait(state, RoutineState::Wait::Until);
}

}  // namespace engine
