// Vector flattening and component changes, random vectors, 2D angles and lines through space.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/transform.h"

class PelloVectorExtensions {
public:
    static glm::vec2 xy(const glm::vec3& v) { return {v.x, v.y}; }
    static glm::vec2 xz(const glm::vec3& v) { return {v.x, v.z}; }
    static glm::vec2 yz(const glm::vec3& v) { return {v.y, v.z}; }
    static glm::vec2 zy(const glm::vec3& v) { return {v.z, v.y}; }
    static glm::vec3 x0z(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }
    static glm::vec3 xy0(const glm::vec2& v) { return {v.x, v.y, 0.0f}; }
    static glm::vec3 x0y(const glm::vec2& v) { return {v.x, 0.0f, v.y}; }
    static glm::ivec3 x0y(const glm::ivec2& v) { return {v.x, 0, v.y}; }

    // One component of the world or local position; the other two stay.
    static void ChangeWorldX(engine::Transform& transform, float val);
    static void ChangeWorldY(engine::Transform& transform, float val);
    static void ChangeWorldZ(engine::Transform& transform, float val);
    static void ChangeLocalX(engine::Transform& transform, float val);
    static void ChangeLocalY(engine::Transform& transform, float val);
    static void ChangeLocalZ(engine::Transform& transform, float val);

    // Rounded to nearest (halves to even) when willRound, else floored.
    static glm::ivec3 ToInt(const glm::vec3& v, bool willRound);
    static glm::vec2 Abs(const glm::vec2& v) { return glm::abs(v); }
    static glm::vec3 Abs(const glm::vec3& v) { return glm::abs(v); }
    // Each component between the smaller and the larger of the bounds' components.
    static glm::vec3 Clamp(const glm::vec3& v, const glm::vec3& minV, const glm::vec3& maxV);

    // Each component drawn in [0, component], x first.
    static glm::vec2 Random0(const glm::vec2& v);
    static glm::vec3 Random0(const glm::vec3& v);
    // Each component drawn in [-component, component], x first.
    static glm::vec2 RandomMinus(const glm::vec2& v);
    static glm::vec3 RandomMinus(const glm::vec3& v);
    // A float drawn in [v.x, v.y].
    static float MinMaxRandom(const glm::vec2& v);
    // From v.x to v.y (v.y to v.x when isMaxFirst) at index's place in 0 .. max(total,
    // minimumTotal) - 1.
    static float MinMaxLerp(const glm::vec2& v, int index, int total, bool isMaxFirst = false,
                            int minimumTotal = 0);

    static bool IsNaN(const glm::vec2& v) { return glm::any(glm::isnan(v)); }
    static bool IsNaN(const glm::vec3& v) { return glm::any(glm::isnan(v)); }

    // Degrees from -90 to 270, counter-clockwise from +x.
    static float ToAngle(const glm::vec2& v);
    static float AngleTo(const glm::vec2& first, const glm::vec2& second);
    // Whether angle2 lies ahead of angle1 the short way round.
    static bool IsClockwise(float angle1, float angle2);
    // Counter-clockwise by degrees.
    static glm::vec2 Rotate(const glm::vec2& v, float degrees);

    // Exact when direction has length 1.
    static float DistanceToLine(const glm::vec3& v, const glm::vec3& origin,
                                const glm::vec3& direction);
    // The origin itself for a zero direction.
    static glm::vec3 NearestPointOnLine(const glm::vec3& v, const glm::vec3& origin,
                                        const glm::vec3& direction);

    // Moves a screen point by centimetres at the screen's density; unmoved when no platform is set.
    static glm::vec2 AddScreenSpaceCm(const glm::vec2& v, const glm::vec2& cm);
};
