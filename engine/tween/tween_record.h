// What the tween manager stores per tween: a compact hot part and a lazily made cold part.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"

namespace engine {

enum class TweenKind : uint8_t {
    Position,
    LocalPosition,
    BlendPosition,
    BlendLocalPosition,
    Rotation,
    LocalRotation,
    LocalScale,
    PunchPosition,
    PunchRotation,
    PunchScale,
    ShakePosition,
    ShakeRotation,
    Float,
    Color,
    Sequence,
};

enum class LoopType : uint8_t { Restart, Yoyo };

inline constexpr uint32_t kNoSlot = 0xFFFFFFFFu;

// One entry of a sequence's timeline: a child tween, or a callback when slot is kNoSlot.
struct SequenceStep {
    uint32_t slot = kNoSlot;
    double start = 0.0;
    double length = 0.0;
    std::function<void()> callback;
    bool started = false;
    bool completed = false;
};

struct SequenceData {
    std::vector<SequenceStep> steps;
    double length = 0.0;
    double lastStart = 0.0;  // where Join puts the next step
    double cursor = -1.0;    // the sequence time placed last; below 0 before the first placement
};

// Callbacks, ids, accessors and curves: most tweens have none of these, so they live apart.
struct TweenExtras {
    std::string id;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<glm::vec4()> get;
    std::function<void(const glm::vec4&)> set;
    std::shared_ptr<const AnimationCurve> curve;
    std::unique_ptr<SequenceData> sequence;
};

// Empties extras for reuse; strings and callbacks let go of what they hold.
inline void ClearExtras(TweenExtras& extras) {
    extras.id.clear();
    extras.onStart = nullptr;
    extras.onUpdate = nullptr;
    extras.onComplete = nullptr;
    extras.get = nullptr;
    extras.set = nullptr;
    extras.curve.reset();
    extras.sequence.reset();
}

// Everything of a record but its extras: plain values, so a freed slot is reset in one assignment.
struct TweenState {
    uint64_t serial = 0;  // 0 while the slot is free; never reused, so stale handles miss
    Ref<Object> target;
    // Start and end values; rotations keep quaternions as (x, y, z, w) or Euler degrees.
    glm::vec4 from{0.0f};
    glm::vec4 to{0.0f};
    glm::vec4 applied{0.0f};  // what a blendable move has added so far
    double elapsed = 0.0;     // clock time since creation, the delay included
    float delay = 0.0f;
    float duration =
        0.0f;  // seconds; the speed in units per second until a speed-based tween starts
    float vibrato = 0.0f;
    float elasticity = 0.0f;  // punch: share of the back swing; shake: randomness in degrees
    uint32_t seed = 0;
    int32_t loops = 1;  // below 0: forever
    int32_t loopIndex = 0;
    uint32_t parent = kNoSlot;  // the sequence that drives this tween
    TweenKind kind = TweenKind::Position;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    uint8_t mask = 0xF;  // which components an absolute tween writes
    bool hasTarget = false;
    bool alive = false;
    bool started = false;
    bool paused = false;
    bool unscaled = false;
    bool speedBased = false;
    bool relative = false;
    bool eulerRotation = false;  // interpolate Euler angles rather than the shortest turn
    bool fixedFrom = false;      // from was given, not read at start
    bool fadeOut = false;
    bool carried = false;  // made by a completion callback with the ended tween's spare time
};

struct TweenRecord : TweenState {
    std::unique_ptr<TweenExtras> extras;

    // Back to a free slot's state. The extras stay, emptied, so the next tween with a callback
    // does not allocate.
    void Free() {
        static_cast<TweenState&>(*this) = TweenState{};
        if (extras) ClearExtras(*extras);
    }

    TweenExtras& Extras() {
        if (!extras) extras = std::make_unique<TweenExtras>();
        return *extras;
    }
};

}  // namespace engine
