// The tween builders: each fills one record of the current manager.
#include "engine/tween/tweens.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/math3d.h"

namespace engine::Tweens {

namespace {

// Builds tweens by creating a record in the current TweenManager and filling in its end value,
// axis mask and per-kind settings. The public functions mostly pick a kind and pass it to a shared
// helper, and the helpers go through Make, which registers the record. No start value is read from
// a target here; that waits for capture, so the end field may hold an absolute end, a change or a
// strength depending on the kind. When a tween can't be made, an error is logged and a default
// handle is returned. The four bits below are the mask for x, y, z and w, or red, green, blue and
// alpha.
constexpr uint8_t kX = 1;
constexpr uint8_t kY = 2;
constexpr uint8_t kZ = 4;
constexpr uint8_t kW = 8;

// Pairs the caller's handle with the record still to be filled. A null record means nothing was
// created, so helpers check it before writing.
struct Made {
    Tween handle;
    TweenRecord* record = nullptr;
};

// The flag for having a target is separate from the target itself, so a tween whose object is gone
// can be told from one that never had an object.
Made Make(TweenKind kind, Ref<Object> target, bool hasTarget, float duration) {
    if (!TweenManager::Exists()) {
        Log::Error("No TweenManager exists; the tween was not made");
        return {};
    }
    TweenManager& manager = TweenManager::Current();
    const TweenKey key = manager.Create(kind, std::move(target), hasTarget);
    TweenRecord* record = manager.Find(key);
    record->duration = duration;
    return {Tween(key), record};
}

// Transform tweens always have a target: a handle that is already empty ends the tween at once.
Made MakeOn(TweenKind kind, const Ref<Transform>& target, float duration) {
    // Passing true even for an empty handle matters: ApplyTweenValue then stops at its target
    // check instead of going on to use a null transform.
    return Make(kind, Ref<Object>(target.Get()), true, duration);
}

// The end is stored as given; whether it means a place, a scale or a change to blend in depends on
// the kind.
Tween Vector(TweenKind kind, const Ref<Transform>& target, const glm::vec3& to, float duration,
             uint8_t mask = kX | kY | kZ) {
    Made made = MakeOn(kind, target, duration);
    if (made.record) {
        made.record->to = glm::vec4(to, 0.0f);
        made.record->mask = mask;
    }
    return made.handle;
}

// Axis 1 with an end of 5 gives (0, 5, 0) and mask 2. The zeros are only fillers, since masked
// writes skip those axes.
Tween Axis(TweenKind kind, const Ref<Transform>& target, int axis, float to, float duration) {
    glm::vec3 value(0.0f);
    value[axis] = to;
    return Vector(kind, target, value, duration, static_cast<uint8_t>(1u << axis));
}

Tween Turn(TweenKind kind, const Ref<Transform>& target, const glm::vec3& eulerTo, float duration,
           RotateMode mode) {
    Made made = MakeOn(kind, target, duration);
    if (made.record) {
        // This flag decides how capture, distance and writing read the end: as Euler degrees when
        // set, as a quaternion otherwise. It has to match what is stored just below.
        made.record->eulerRotation = mode == RotateMode::Beyond360;
        const glm::quat q = Euler(eulerTo);
        // A quaternion can't tell 360 degrees from none, so Beyond360 keeps the raw angles.
        made.record->to =
            made.record->eulerRotation ? glm::vec4(eulerTo, 0.0f) : glm::vec4(q.x, q.y, q.z, q.w);
    }
    return made.handle;
}

Tween Turn(TweenKind kind, const Ref<Transform>& target, const glm::quat& to, float duration) {
    Made made = MakeOn(kind, target, duration);
    if (made.record) made.record->to = glm::vec4(to.x, to.y, to.z, to.w);
    return made.handle;
}

// The end field holds the size of the swing, not a value to arrive at; the value to return to is
// captured at start.
Tween Punch(TweenKind kind, const Ref<Transform>& target, const glm::vec3& punch, float duration,
            int vibrato, float elasticity) {
    Made made = MakeOn(kind, target, duration);
    if (made.record) {
        made.record->to = glm::vec4(punch, 0.0f);
        made.record->vibrato = static_cast<float>(vibrato);
        made.record->elasticity = elasticity;
    }
    return made.handle;
}

Tween Shake(TweenKind kind, const Ref<Transform>& target, float duration, const glm::vec3& strength,
            int vibrato, float randomness, bool fadeOut) {
    Made made = MakeOn(kind, target, duration);
    if (made.record) {
        made.record->to = glm::vec4(strength, 0.0f);
        made.record->vibrato = static_cast<float>(vibrato);
        // Shakes have no use for elasticity, so its field carries the randomness that WriteShake
        // hands to the wave.
        made.record->elasticity = randomness;
        made.record->fadeOut = fadeOut;
    }
    return made.handle;
}

Tween Accessed(TweenKind kind, Ref<Object> target, std::function<glm::vec4()> getter,
               std::function<void(const glm::vec4&)> setter, const glm::vec4& to, float duration,
               uint8_t mask) {
    // Checked before Make, so a refused tween leaves no record in the manager.
    if (!setter) {
        Log::Error("A float or colour tween needs a setter; the tween was not made");
        return {};
    }
    // Must be read before the target is moved into Make. A null target here means the tween isn't
    // tied to an object's life, unlike the transform tweens, where it ends the tween.
    const bool hasTarget = target.Get() != nullptr;
    Made made = Make(kind, std::move(target), hasTarget, duration);
    if (made.record) {
        made.record->to = to;
        made.record->mask = mask;
        TweenExtras& extras = made.record->Extras();
        extras.get = std::move(getter);
        extras.set = std::move(setter);
    }
    return made.handle;
}

std::function<void(const glm::vec4&)> FloatSetter(std::function<void(float)> setter) {
    // Wrapping an empty function would give a lambda that counts as set, so the check in Accessed
    // would pass and the first write would throw.
    if (!setter) return nullptr;
    return [setter = std::move(setter)](const glm::vec4& v) { setter(v.x); };
}

}  // namespace

Tween Move(Ref<Transform> target, const glm::vec3& to, float duration) {
    return Vector(TweenKind::Position, target, to, duration);
}

Tween MoveLocal(Ref<Transform> target, const glm::vec3& to, float duration) {
    return Vector(TweenKind::LocalPosition, target, to, duration);
}

Tween MoveX(Ref<Transform> target, float to, float duration) {
    return Axis(TweenKind::Position, target, 0, to, duration);
}

Tween MoveY(Ref<Transform> target, float to, float duration) {
    return Axis(TweenKind::Position, target, 1, to, duration);
}

Tween MoveZ(Ref<Transform> target, float to, float duration) {
    return Axis(TweenKind::Position, target, 2, to, duration);
}

Tween LocalMoveX(Ref<Transform> target, float to, float duration) {
    return Axis(TweenKind::LocalPosition, target, 0, to, duration);
}

Tween LocalMoveY(Ref<Transform> target, float to, float duration) {
    return Axis(TweenKind::LocalPosition, target, 1, to, duration);
}

Tween LocalMoveZ(Ref<Transform> target, float to, float duration) {
    return Axis(TweenKind::LocalPosition, target, 2, to, duration);
}

// The start is added at capture, not here, so the move counts from where the object is by then: by
// 3 from x = 2 ends at 5.
Tween MoveBy(Ref<Transform> target, const glm::vec3& by, float duration) {
    return Move(target, by, duration).SetRelative();
}

// Needs no SetRelative, because blend kinds treat the end as a total change and feed it in by
// steps.
Tween BlendableMoveBy(Ref<Transform> target, const glm::vec3& by, float duration) {
    return Vector(TweenKind::BlendPosition, target, by, duration);
}

Tween BlendableLocalMoveBy(Ref<Transform> target, const glm::vec3& by, float duration) {
    return Vector(TweenKind::BlendLocalPosition, target, by, duration);
}

Tween Rotate(Ref<Transform> target, const glm::vec3& eulerTo, float duration, RotateMode mode) {
    return Turn(TweenKind::Rotation, target, eulerTo, duration, mode);
}

Tween Rotate(Ref<Transform> target, const glm::quat& to, float duration) {
    return Turn(TweenKind::Rotation, target, to, duration);
}

Tween LocalRotate(Ref<Transform> target, const glm::vec3& eulerTo, float duration,
                  RotateMode mode) {
    return Turn(TweenKind::LocalRotation, target, eulerTo, duration, mode);
}

Tween LocalRotate(Ref<Transform> target, const glm::quat& to, float duration) {
    return Turn(TweenKind::LocalRotation, target, to, duration);
}

// Beyond360 keeps whole turns, so 720 about one axis spins twice. As a shortest turn it would come
// out as no movement.
Tween RotateBy(Ref<Transform> target, const glm::vec3& eulerBy, float duration) {
    return LocalRotate(target, eulerBy, duration, RotateMode::Beyond360).SetRelative();
}

Tween Scale(Ref<Transform> target, const glm::vec3& to, float duration) {
    return Vector(TweenKind::LocalScale, target, to, duration);
}

// The one factor goes to all three axes, so it overwrites uneven scale; the single-axis versions
// leave the others alone.
Tween Scale(Ref<Transform> target, float uniformTo, float duration) {
    return Vector(TweenKind::LocalScale, target, glm::vec3(uniformTo), duration);
}

Tween ScaleX(Ref<Transform> target, float to, float duration) {
    return Axis(TweenKind::LocalScale, target, 0, to, duration);
}

Tween ScaleY(Ref<Transform> target, float to, float duration) {
    return Axis(TweenKind::LocalScale, target, 1, to, duration);
}

Tween ScaleZ(Ref<Transform> target, float to, float duration) {
    return Axis(TweenKind::LocalScale, target, 2, to, duration);
}

Tween PunchPosition(Ref<Transform> target, const glm::vec3& punch, float duration, int vibrato,
                    float elasticity) {
    return Punch(TweenKind::PunchPosition, target, punch, duration, vibrato, elasticity);
}

Tween PunchRotation(Ref<Transform> target, const glm::vec3& punch, float duration, int vibrato,
                    float elasticity) {
    return Punch(TweenKind::PunchRotation, target, punch, duration, vibrato, elasticity);
}

Tween PunchScale(Ref<Transform> target, const glm::vec3& punch, float duration, int vibrato,
                 float elasticity) {
    return Punch(TweenKind::PunchScale, target, punch, duration, vibrato, elasticity);
}

Tween ShakePosition(Ref<Transform> target, float duration, const glm::vec3& strength, int vibrato,
                    float randomness, bool fadeOut) {
    return Shake(TweenKind::ShakePosition, target, duration, strength, vibrato, randomness,
                 fadeOut);
}

// Strength is read as Euler degrees about each axis and applied on top of the captured local
// rotation.
Tween ShakeRotation(Ref<Transform> target, float duration, const glm::vec3& strength, int vibrato,
                    float randomness, bool fadeOut) {
    return Shake(TweenKind::ShakeRotation, target, duration, strength, vibrato, randomness,
                 fadeOut);
}

Tween Float(Ref<Object> target, std::function<float()> getter, std::function<void(float)> setter,
            float to, float duration) {
    // Accessed lets an empty getter through, because the overload with a fixed start relies on
    // that, so the check belongs here.
    if (!getter) {
        Log::Error("A float tween needs a getter (or a start value); the tween was not made");
        return {};
    }
    // Records work in four components; a float travels in x, where FloatSetter picks it up again.
    auto get = [getter = std::move(getter)] { return glm::vec4(getter(), 0.0f, 0.0f, 0.0f); };
    return Accessed(TweenKind::Float, std::move(target), std::move(get),
                    FloatSetter(std::move(setter)), glm::vec4(to, 0.0f, 0.0f, 0.0f), duration, kX);
}

Tween Float(Ref<Object> target, float from, float to, float duration,
            std::function<void(float)> setter) {
    Tween tween =
        Accessed(TweenKind::Float, std::move(target), nullptr, FloatSetter(std::move(setter)),
                 glm::vec4(to, 0.0f, 0.0f, 0.0f), duration, kX);
    // Accessed may have made nothing, so both the manager and the record are looked up before the
    // start is filled in.
    if (TweenManager::Exists()) {
        if (TweenRecord* record = TweenManager::Current().Find(tween.Key())) {
            record->from = glm::vec4(from, 0.0f, 0.0f, 0.0f);
            // Tells capture to keep the start set above instead of calling the getter, which is
            // empty for this overload.
            record->fixedFrom = true;
        }
    }
    return tween;
}

// All four mask bits are set, so writes replace the whole colour and the getter serves only to
// capture the start.
Tween Color(Ref<Object> target, std::function<glm::vec4()> getter,
            std::function<void(const glm::vec4&)> setter, const glm::vec4& to, float duration) {
    if (!getter) {
        Log::Error("A colour tween needs a getter; the tween was not made");
        return {};
    }
    return Accessed(TweenKind::Color, std::move(target), std::move(getter), std::move(setter), to,
                    duration, kX | kY | kZ | kW);
}

Tween Fade(Ref<Object> target, std::function<glm::vec4()> getter,
           std::function<void(const glm::vec4&)> setter, float alpha, float duration) {
    // A fade calls the getter at capture and again on each write, to keep the other three
    // channels.
    if (!getter) {
        Log::Error("A fade needs a colour getter; the tween was not made");
        return {};
    }
    // The zeros for red, green and blue never reach the setter, because mask 8 lets only alpha
    // through.
    return Accessed(TweenKind::Color, std::move(target), std::move(getter), std::move(setter),
                    glm::vec4(0.0f, 0.0f, 0.0f, alpha), duration, kW);
}

// Has no target and starts with a duration of 0; its record writes no value of its own in
// ApplyTweenValue.
TweenSequence Sequence() {
    Made made = Make(TweenKind::Sequence, Ref<Object>(), false, 0.0f);
    return TweenSequence(made.handle.Key());
}

}  // namespace engine::Tweens
