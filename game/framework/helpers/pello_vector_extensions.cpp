// Vector flattening and component changes, random vectors, 2D angles and lines through space.
#include "game/framework/helpers/pello_vector_extensions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/platform/platform.h"

namespace {

// Tiny vectors normalise to zero rather than to NaN, so the angle rules below stay defined.
glm::vec2 SafeNormalize(const glm::vec2& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec2(0.0f);
}

glm::vec3 SafeNormalize(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

// set edits a local copy of the position, and nothing moves until the copy is written back whole;
// this keeps the other two components as they were.
template <class SetAxis>
void ChangeWorld(engine::Transform& transform, SetAxis set) {
    glm::vec3 p = transform.Position();
    set(p);
    transform.SetPosition(p);
}

// The same read, edit and write back, on the local position.
template <class SetAxis>
void ChangeLocal(engine::Transform& transform, SetAxis set) {
    glm::vec3 p = transform.LocalPosition();
    set(p);
    transform.SetLocalPosition(p);
}

}  // namespace

void PelloVectorExtensions::ChangeWorldX(engine::Transform& t, float val) {
    ChangeWorld(t, [val](glm::vec3& p) { p.x = val; });
}
void PelloVectorExtensions::ChangeWorldY(engine::Transform& t, float val) {
    ChangeWorld(t, [val](glm::vec3& p) { p.y = val; });
}
void PelloVectorExtensions::ChangeWorldZ(engine::Transform& t, float val) {
    ChangeWorld(t, [val](glm::vec3& p) { p.z = val; });
}
void PelloVectorExtensions::ChangeLocalX(engine::Transform& t, float val) {
    ChangeLocal(t, [val](glm::vec3& p) { p.x = val; });
}
void PelloVectorExtensions::ChangeLocalY(engine::Transform& t, float val) {
    ChangeLocal(t, [val](glm::vec3& p) { p.y = val; });
}
void PelloVectorExtensions::ChangeLocalZ(engine::Transform& t, float val) {
    ChangeLocal(t, [val](glm::vec3& p) { p.z = val; });
}

glm::ivec3 PelloVectorExtensions::ToInt(const glm::vec3& v, bool willRound) {
    // nearbyint rounds halves to even under the default rounding mode, as the game's tuning
    // expects.
    const glm::vec3 r =
        willRound ? glm::vec3(std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z))
                  : glm::floor(v);
    // The components are already whole here, so the cast drops nothing. Flooring first matters for
    // negatives: -1.2 becomes -2, where a bare cast would give -1. When rounding, 2.5 gives 2 and
    // 3.5 gives 4.
    return glm::ivec3(r);
}

glm::vec3 PelloVectorExtensions::Clamp(const glm::vec3& v, const glm::vec3& minV,
                                       const glm::vec3& maxV) {
    // The bounds are sorted per component first, because glm::clamp needs min <= max: bounds of 5
    // and 1 on x act as 1 to 5.
    return glm::clamp(v, glm::min(minV, maxV), glm::max(minV, maxV));
}

glm::vec2 PelloVectorExtensions::Random0(const glm::vec2& v) {
    // Drawing x in a statement of its own fixes which component takes which number of the random
    // sequence.
    const float x = engine::Random::Range(0.0f, v.x);
    return {x, engine::Random::Range(0.0f, v.y)};
}

glm::vec3 PelloVectorExtensions::Random0(const glm::vec3& v) {
    const float x = engine::Random::Range(0.0f, v.x);
    const float y = engine::Random::Range(0.0f, v.y);
    return {x, y, engine::Random::Range(0.0f, v.z)};
}

glm::vec2 PelloVectorExtensions::RandomMinus(const glm::vec2& v) {
    const float x = engine::Random::Range(-v.x, v.x);
    return {x, engine::Random::Range(-v.y, v.y)};
}

glm::vec3 PelloVectorExtensions::RandomMinus(const glm::vec3& v) {
    const float x = engine::Random::Range(-v.x, v.x);
    const float y = engine::Random::Range(-v.y, v.y);
    return {x, y, engine::Random::Range(-v.z, v.z)};
}

float PelloVectorExtensions::MinMaxRandom(const glm::vec2& v) {
    return engine::Random::Range(v.x, v.y);
}

float PelloVectorExtensions::MinMaxLerp(const glm::vec2& v, int index, int total, bool isMaxFirst,
                                        int minimumTotal) {
    // minimumTotal stretches the spacing of short lists. For v = (0, 10), index 2 of 3 reaches 10,
    // but with minimumTotal 5 last is 4, t is 0.5 and the result is 5.
    const int last = std::max(total, minimumTotal) - 1;
    // A single slot sits at the start rather than dividing by zero.
    const float t =
        last > 0 ? std::clamp(static_cast<float>(index) / static_cast<float>(last), 0.0f, 1.0f)
                 : 0.0f;
    // Swapping the ends, rather than index, reverses the direction and leaves the clamping of t
    // alone.
    const float from = isMaxFirst ? v.y : v.x;
    const float to = isMaxFirst ? v.x : v.y;
    return from + (to - from) * t;
}

float PelloVectorExtensions::ToAngle(const glm::vec2& v) {
    const glm::vec2 n = SafeNormalize(v);
    float radians;
    // Three branches cover the circle: x > 0 gives -90 to 90, the upper left gives 90 to 180 and
    // the rest 180 to 270. So (0, 1) gives 90, (-1, 0) gives 180 and (0, -1) gives 270. A zero
    // vector falls into the last branch and gives 180.
    if (n.x > 0.0f) {
        radians = std::asin(n.y);
    } else if (n.y > 0.0f) {
        radians = std::acos(n.x);
    } else {
        // asin is NaN outside [-1, 1], and rounding in the normalisation may leave -n.y just above
        // 1.
        radians = std::asin(std::clamp(-n.y, -1.0f, 1.0f)) + glm::pi<float>();
    }
    return radians * 57.29578f;
}

float PelloVectorExtensions::AngleTo(const glm::vec2& first, const glm::vec2& second) {
    // A plain difference, not wrapped to the short way: from (0, -1) to (1, 0) it is 0 - 270 =
    // -270.
    return ToAngle(second) - ToAngle(first);
}

bool PelloVectorExtensions::IsClockwise(float angle1, float angle2) {
    // fmod first, so huge or infinite angles cannot keep a stepping loop going.
    float d = std::fmod(angle2 - angle1, 360.0f);
    // After fmod, d lies strictly between -360 and 360, so one correction is enough. From 350 to
    // 10, d is -340, becomes 20 and gives true. Exactly 180 counts as ahead and -180 does not; a
    // NaN fails each test and gives false.
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d > 0.0f;
}

glm::vec2 PelloVectorExtensions::Rotate(const glm::vec2& v, float degrees) {
    const float r = glm::radians(degrees);
    const float c = std::cos(r);
    const float s = std::sin(r);
    // The standard rotation matrix: (1, 0) turned by 90 degrees becomes (0, 1), up to rounding.
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

float PelloVectorExtensions::DistanceToLine(const glm::vec3& v, const glm::vec3& origin,
                                            const glm::vec3& direction) {
    // The cross product's length is the distance times the length of direction, so a direction of
    // length 2 doubles the result.
    return glm::length(glm::cross(direction, v - origin));
}

glm::vec3 PelloVectorExtensions::NearestPointOnLine(const glm::vec3& v, const glm::vec3& origin,
                                                    const glm::vec3& direction) {
    const glm::vec3 d = SafeNormalize(direction);
    // Projects v onto the line, with direction normalised so that its length does not matter. From
    // the origin along (2, 0, 0), the point (3, 4, 0) gives (3, 0, 0).
    return origin + d * glm::dot(v - origin, d);
}

glm::vec2 PelloVectorExtensions::AddScreenSpaceCm(const glm::vec2& v, const glm::vec2& cm) {
    const engine::Platform* platform = engine::Platform::Current();
    const float dpi = platform ? platform->Dpi() : 0.0f;
    // Centimetres become inches, then pixels: 2.54 cm at 160 dpi moves the point by 160. A dpi of
    // 0 makes the offset vanish.
    return v + cm / 2.54f * dpi;
}
