// Per element type of a typed array: its tag, its 32-bit components and how they are packed.
#pragma once

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "game/framework/storage/array_type.h"
#include "game/framework/storage/packed_bytes.h"

namespace Pello::Data {

// Maps an element type to its array tag, its number of 32-bit components and a matching Put and
// Take, so templated code can pack it without knowing its shape. The primary template is only
// declared, so a type without a specialisation fails to compile. Put and Take move the cursor of
// the PackedBytes they are given by four bytes per component, and both must handle the same
// components in the same order. They check no lengths themselves; the caller makes sure the bytes
// are there.
template <class T>
struct ElementTraits;

template <>
struct ElementTraits<float> {
    static constexpr ArrayType kType = ArrayType::Float;
    static constexpr int kComponents = 1;
    static void Put(PackedBytes& bytes, float value) { bytes.PutFloat(value); }
    static float Take(PackedBytes& bytes) { return bytes.TakeFloat(); }
};

// Integers go through their own calls rather than through float, which would round values such as
// 16777217.
template <>
struct ElementTraits<std::int32_t> {
    static constexpr ArrayType kType = ArrayType::Int32;
    static constexpr int kComponents = 1;
    static void Put(PackedBytes& bytes, std::int32_t value) { bytes.PutInt32(value); }
    static std::int32_t Take(PackedBytes& bytes) { return bytes.TakeInt32(); }
};

template <>
struct ElementTraits<glm::vec2> {
    static constexpr ArrayType kType = ArrayType::Vector2;
    static constexpr int kComponents = 2;
    static void Put(PackedBytes& bytes, glm::vec2 v) {
        bytes.PutFloat(v.x);
        bytes.PutFloat(v.y);
    }
    static glm::vec2 Take(PackedBytes& bytes) {
        // Each Take moves the cursor, so the reads are separate statements in the order Put wrote
        // them.
        const float x = bytes.TakeFloat();
        const float y = bytes.TakeFloat();
        return {x, y};
    }
};

template <>
struct ElementTraits<glm::vec3> {
    static constexpr ArrayType kType = ArrayType::Vector3;
    // Must match the number of Put calls below: three components take 12 bytes per vector.
    static constexpr int kComponents = 3;
    static void Put(PackedBytes& bytes, glm::vec3 v) {
        bytes.PutFloat(v.x);
        bytes.PutFloat(v.y);
        bytes.PutFloat(v.z);
    }
    static glm::vec3 Take(PackedBytes& bytes) {
        const float x = bytes.TakeFloat();
        const float y = bytes.TakeFloat();
        const float z = bytes.TakeFloat();
        return {x, y, z};
    }
};

// Stored x, y, z, w; glm's constructor takes w first.
template <>
struct ElementTraits<glm::quat> {
    static constexpr ArrayType kType = ArrayType::Quaternion;
    static constexpr int kComponents = 4;
    static void Put(PackedBytes& bytes, glm::quat q) {
        bytes.PutFloat(q.x);
        bytes.PutFloat(q.y);
        bytes.PutFloat(q.z);
        bytes.PutFloat(q.w);
    }
    static glm::quat Take(PackedBytes& bytes) {
        const float x = bytes.TakeFloat();
        const float y = bytes.TakeFloat();
        const float z = bytes.TakeFloat();
        const float w = bytes.TakeFloat();
        // The identity rotation is stored as 0, 0, 0, 1 and must come back as quat(1, 0, 0, 0);
        // passing the stored order straight on would give a half turn about z.
        return glm::quat(w, x, y, z);
    }
};

// Colours are r, g, b, a in x, y, z, w.
template <>
struct ElementTraits<glm::vec4> {
    static constexpr ArrayType kType = ArrayType::Color;
    static constexpr int kComponents = 4;
    static void Put(PackedBytes& bytes, glm::vec4 c) {
        bytes.PutFloat(c.x);
        bytes.PutFloat(c.y);
        bytes.PutFloat(c.z);
        bytes.PutFloat(c.w);
    }
    static glm::vec4 Take(PackedBytes& bytes) {
        const float r = bytes.TakeFloat();
        const float g = bytes.TakeFloat();
        const float b = bytes.TakeFloat();
        const float a = bytes.TakeFloat();
        return {r, g, b, a};
    }
};

}  // namespace Pello::Data
