// Making tweens: one function per kind. Each returns a handle for the fluent settings.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_sequence.h"

namespace engine {

// How a rotation to Euler angles travels: the shortest turn to the end orientation, or the
// Euler angles interpolated one by one, so (0, 360, 0) from zero is one full turn (and loops).
enum class RotateMode { Shortest, Beyond360 };

// Every tween ends silently (no callbacks) once its target is destroyed. The last number is the
// duration in seconds, or the speed once SetSpeedBased() is called. Unless said otherwise,
// moves and rotations act in world space, the Local* ones and scale in the parent's space.
namespace Tweens {

Tween Move(Ref<Transform> target, const glm::vec3& to, float duration);
Tween MoveLocal(Ref<Transform> target, const glm::vec3& to, float duration);
// One axis only; the other axes stay free for other tweens.
Tween MoveX(Ref<Transform> target, float to, float duration);
Tween MoveY(Ref<Transform> target, float to, float duration);
Tween MoveZ(Ref<Transform> target, float to, float duration);
Tween LocalMoveX(Ref<Transform> target, float to, float duration);
Tween LocalMoveY(Ref<Transform> target, float to, float duration);
Tween LocalMoveZ(Ref<Transform> target, float to, float duration);
// Move(...).SetRelative(): to the start position plus `by`.
Tween MoveBy(Ref<Transform> target, const glm::vec3& by, float duration);
// Adds `by` bit by bit to wherever the transform is, so several at once (and plain moves of
// other axes) add up exactly.
Tween BlendableMoveBy(Ref<Transform> target, const glm::vec3& by, float duration);
Tween BlendableLocalMoveBy(Ref<Transform> target, const glm::vec3& by, float duration);

Tween Rotate(Ref<Transform> target, const glm::vec3& eulerTo, float duration,
             RotateMode mode = RotateMode::Shortest);
Tween Rotate(Ref<Transform> target, const glm::quat& to, float duration);
Tween LocalRotate(Ref<Transform> target, const glm::vec3& eulerTo, float duration,
                  RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Ref<Transform> target, const glm::quat& to, float duration);
// Local Euler angles plus `eulerBy`, interpolated angle by angle.
Tween RotateBy(Ref<Transform> target, const glm::vec3& eulerBy, float duration);

Tween Scale(Ref<Transform> target, const glm::vec3& to, float duration);
Tween Scale(Ref<Transform> target, float uniformTo, float duration);
Tween ScaleX(Ref<Transform> target, float to, float duration);
Tween ScaleY(Ref<Transform> target, float to, float duration);
Tween ScaleZ(Ref<Transform> target, float to, float duration);

// Swing out by `punch` from the local value and settle back to it exactly; vibrato extra
// swings, elasticity 0..1 how far swings past the start go. Rotation punches are Euler degrees.
Tween PunchPosition(Ref<Transform> target, const glm::vec3& punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
Tween PunchRotation(Ref<Transform> target, const glm::vec3& punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
Tween PunchScale(Ref<Transform> target, const glm::vec3& punch, float duration, int vibrato = 10,
                 float elasticity = 1.0f);
// Random jolts within strength (per axis; degrees for rotation) about the local value, vibrato
// jolts per second, randomness 0 (back and forth on one line) to 180 (any direction), dying
// away when fadeOut is set; ends exactly where it began. Drawn from engine::Random at start.
Tween ShakePosition(Ref<Transform> target, float duration, const glm::vec3& strength,
                    int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
Tween ShakeRotation(Ref<Transform> target, float duration, const glm::vec3& strength,
                    int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

// Any value through a getter and a setter. `target` bounds its life (null for none); the getter
// is read once, at start.
Tween Float(Ref<Object> target, std::function<float()> getter, std::function<void(float)> setter,
            float to, float duration);
Tween Float(Ref<Object> target, float from, float to, float duration,
            std::function<void(float)> setter);
// Colours are (r, g, b, a) in 0..1.
Tween Color(Ref<Object> target, std::function<glm::vec4()> getter,
            std::function<void(const glm::vec4&)> setter, const glm::vec4& to, float duration);
// Only the alpha of a colour; the getter is read each step so the colour itself may change.
Tween Fade(Ref<Object> target, std::function<glm::vec4()> getter,
           std::function<void(const glm::vec4&)> setter, float alpha, float duration);

TweenSequence Sequence();

}  // namespace Tweens

}  // namespace engine
