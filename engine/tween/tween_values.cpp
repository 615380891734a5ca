// Per-kind start capture and value writing; the only place tweens touch their targets.
#include "engine/tween/tween_values.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/math3d.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_wave.h"

namespace engine {

namespace {

// Turns a TweenRecord into target values in two stages. CaptureTweenStart stores the start in the
// record and rewrites relative ends as absolute ones, then ApplyTweenValue runs for each eased
// progress and writes the result to a transform or through the record's setter. Capture has to
// come first, because most kinds interpolate or offset from what it stored, and capturing a
// relative tween again would add the start a second time. TweenDistance also reads the record
// after capture, when its end is absolute.
glm::quat ToQuat(const glm::vec4& v) {
    return glm::quat(v.w, v.x, v.y, v.z);
}
// Quaternions sit in from and to as x, y, z, w, while ToQuat passes w first to the constructor.
// Turn in the builders stores the same order, so all three must agree.
glm::vec4 ToVec(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
glm::vec4 ToVec(const glm::vec3& v) {
    return {v, 0.0f};
}

// Bit i of the mask takes component i from value and the rest stay as they are: with mask 2,
// current (1, 2, 3, 0) and value (9, 9, 9, 9) give (1, 9, 3, 0).
glm::vec4 Masked(const glm::vec4& current, const glm::vec4& value, uint8_t mask) {
    glm::vec4 out = current;
    for (int i = 0; i < 4; ++i) {
        if (mask & (1u << i)) out[i] = value[i];
    }
    return out;
}

glm::vec3 Masked(const glm::vec3& current, const glm::vec4& value, uint8_t mask) {
    return glm::vec3(Masked(glm::vec4(current, 0.0f), value, mask));
}

// Only the low three bits count, so masks 7 and 15 both pass and 3 does not.
bool WritesXyz(uint8_t mask) { return (mask & 0x7u) == 0x7u; }

Transform& TargetTransform(TweenRecord& record) {
    return *static_cast<Transform*>(record.target.Get());
}

// Reads in the same space that WriteRotation writes in; if the two differed, the tween would jump
// on its first step.
glm::quat ReadRotation(TweenRecord& record) {
    Transform& t = TargetTransform(record);
    return record.kind == TweenKind::Rotation ? t.Rotation() : t.LocalRotation();
}

void CaptureRotation(TweenRecord& record) {
    const glm::quat current = ReadRotation(record);
    if (record.eulerRotation) {
        record.from = ToVec(ToEuler(current));
        // Adding angle by angle keeps whole turns: a start of (0, 90, 0) and a relative end of (0,
        // 360, 0) give (0, 450, 0).
        if (record.relative) record.to = record.from + record.to;
    } else {
        record.from = ToVec(current);
        // With the relative turn on the right it acts about the object's own axes; swapping the
        // factors would turn about the outer ones.
        if (record.relative) record.to = ToVec(current * ToQuat(record.to));
    }
}

void WriteRotation(TweenRecord& record, Transform& t, float eased) {
    // Mixing angles can pass 180 degrees, so 0 to 360 is at 180 halfway. Slerp takes the shorter
    // arc and would see no turn at all there.
    const glm::quat q = record.eulerRotation
                            ? Euler(glm::vec3(glm::mix(record.from, record.to, eased)))
                            : glm::slerp(ToQuat(record.from), ToQuat(record.to), eased);
    if (record.kind == TweenKind::Rotation) {
        t.SetRotation(q);
    } else {
        t.SetLocalRotation(q);
    }
}

// Adds only the change since the last write, so movement from elsewhere is kept. For a total of
// 10, eased 0.3 adds 3, then eased 0.5 adds 2; if eased falls back, the step is negative.
void WriteBlend(TweenRecord& record, Transform& t, float eased) {
    const glm::vec4 change = record.to * eased;
    const glm::vec3 step(change - record.applied);
    record.applied = change;
    if (record.kind == TweenKind::BlendPosition) {
        t.SetPosition(t.Position() + step);
    } else {
        t.SetLocalPosition(t.LocalPosition() + step);
    }
}

// Offsets start from the captured value, not the current one, so steps don't pile up and a zero
// offset restores the start.
void WritePunch(TweenRecord& record, Transform& t, float eased) {
    const glm::vec3 offset =
        PunchOffset(glm::vec3(record.to), eased, record.vibrato, record.elasticity);
    switch (record.kind) {
        case TweenKind::PunchPosition:
            t.SetLocalPosition(glm::vec3(record.from) + offset);
            break;
        case TweenKind::PunchRotation:
            t.SetLocalRotation(ToQuat(record.from) * Euler(offset));
            break;
        // Reached by PunchScale, the one punch kind ApplyTweenValue sends here without a case of
        // its own.
        default:
            t.SetLocalScale(glm::vec3(record.from) + offset);
            break;
    }
}

void WriteShake(TweenRecord& record, Transform& t, float eased) {
    // For shakes the elasticity field carries the randomness in degrees, as the Shake builder
    // stored it.
    const ShakeShape shape{glm::vec3(record.to), record.duration, record.vibrato,
                           record.elasticity,    record.fadeOut,  record.seed};
    const glm::vec3 offset = ShakeOffset(shape, eased);
    if (record.kind == TweenKind::ShakePosition) {
        t.SetLocalPosition(glm::vec3(record.from) + offset);
    } else {
        t.SetLocalRotation(ToQuat(record.from) * Euler(offset));
    }
}

}  // namespace

void CaptureTweenStart(TweenRecord& record) {
    switch (record.kind) {
        case TweenKind::Position:
            record.from = ToVec(TargetTransform(record).Position());
            break;
        case TweenKind::LocalPosition:
        case TweenKind::PunchPosition:
        case TweenKind::ShakePosition:
            record.from = ToVec(TargetTransform(record).LocalPosition());
            break;
        case TweenKind::LocalScale:
        case TweenKind::PunchScale:
            record.from = ToVec(TargetTransform(record).LocalScale());
            break;
        case TweenKind::PunchRotation:
        case TweenKind::ShakeRotation:
            record.from = ToVec(TargetTransform(record).LocalRotation());
            break;
        case TweenKind::Rotation:
        case TweenKind::LocalRotation:
            CaptureRotation(record);
            return;
        case TweenKind::Float:
        case TweenKind::Color:
            // A fixed start comes with an empty getter, and calling an empty std::function throws.
            if (!record.fixedFrom) record.from = record.extras->get();
            break;
        case TweenKind::BlendPosition:
        case TweenKind::BlendLocalPosition:
            // The first WriteBlend must find nothing applied yet. The end stays a change, so the
            // relative step below is skipped.
            record.applied = glm::vec4(0.0f);
            return;
        case TweenKind::Sequence:
            return;
    }
    // Drawn once per capture and then held, so every step of one run follows the same path.
    if (record.kind == TweenKind::ShakePosition || record.kind == TweenKind::ShakeRotation) {
        record.seed = Random::NextBits();
    }
    // Punch and shake are left out because their end field holds a strength, which adding the
    // start would distort.
    const bool addable = record.kind == TweenKind::Position ||
                         record.kind == TweenKind::LocalPosition ||
                         record.kind == TweenKind::LocalScale || record.kind == TweenKind::Float ||
                         record.kind == TweenKind::Color;
    if (record.relative && addable) record.to = record.from + record.to;
}

float TweenDistance(const TweenRecord& record) {
    switch (record.kind) {
        case TweenKind::BlendPosition:
        case TweenKind::BlendLocalPosition:
            return glm::length(glm::vec3(record.to));
        case TweenKind::Rotation:
        case TweenKind::LocalRotation:
            if (record.eulerRotation) return glm::length(glm::vec3(record.to - record.from));
            // Two unit quaternions are 2 * acos(|dot|) apart: a dot of 0.7071 gives 90 degrees.
            // The absolute value treats q and -q as the same orientation, and the cap at 1 keeps
            // rounding from making acos return NaN.
            return glm::degrees(
                2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(record.from, record.to)))));
        default:
            // Only masked axes count: from (1, 5, 0) to (4, 0, 0) with mask 1 is 3 units, not
            // 5.83.
            return glm::length(Masked(glm::vec4(0.0f), record.to - record.from, record.mask));
    }
}

void ApplyTweenValue(TweenRecord& record, float eased) {
    // Looked up once: every kind with a target moves a transform.
    Object* const target = record.hasTarget ? record.target.Get() : nullptr;
    // This also keeps getters and setters from being called after their object is gone. Tweens
    // made without a target carry on.
    if (record.hasTarget && !target) return;
    switch (record.kind) {
        case TweenKind::Position: {
            Transform& t = *static_cast<Transform*>(target);
            const glm::vec4 value = glm::mix(record.from, record.to, eased);
            // A move on every axis need not work out the world position it replaces.
            t.SetPosition(WritesXyz(record.mask) ? glm::vec3(value) : Masked(t.Position(), value, record.mask));
            break;
        }
        case TweenKind::LocalPosition: {
            Transform& t = *static_cast<Transform*>(target);
            // Reading the current position on each write lets tweens of separate axes run side by
            // side.
            t.SetLocalPosition(
                Masked(t.LocalPosition(), glm::mix(record.from, record.to, eased), record.mask));
            break;
        }
        case TweenKind::LocalScale: {
            Transform& t = *static_cast<Transform*>(target);
            t.SetLocalScale(
                Masked(t.LocalScale(), glm::mix(record.from, record.to, eased), record.mask));
            break;
        }
        case TweenKind::BlendPosition:
        case TweenKind::BlendLocalPosition:
            WriteBlend(record, *static_cast<Transform*>(target), eased);
            break;
        case TweenKind::Rotation:
        case TweenKind::LocalRotation:
            WriteRotation(record, *static_cast<Transform*>(target), eased);
            break;
        case TweenKind::PunchPosition:
        case TweenKind::PunchRotation:
        case TweenKind::PunchScale:
            WritePunch(record, *static_cast<Transform*>(target), eased);
            break;
        case TweenKind::ShakePosition:
        case TweenKind::ShakeRotation:
            WriteShake(record, *static_cast<Transform*>(target), eased);
            break;
        case TweenKind::Float:
            record.extras->set(glm::mix(record.from, record.to, eased));
            break;
        case TweenKind::Color: {
            const glm::vec4 value = glm::mix(record.from, record.to, eased);
            // With all four bits set the getter isn't called. A fade has mask 8, so it takes red,
            // green and blue from the getter and replaces only alpha.
            record.extras->set(
                record.mask == 0xF ? value : Masked(record.extras->get(), value, record.mask));
            break;
        }
        case TweenKind::Sequence:
            break;
    }
}

}  // namespace engine
