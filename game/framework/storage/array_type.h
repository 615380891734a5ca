// Element-type tag of a stored typed array; its value is the first byte of the stored bytes.
#pragma once

#include <cstdint>
#include <string>

namespace Pello::Data {

enum class ArrayType : std::uint8_t {
    Float = 0,
    Int32 = 1,
    Bool = 2,
    String = 3,
    Vector2 = 4,
    Vector3 = 5,
    Quaternion = 6,
    Color = 7,
};

// The tag's name as it appears in log lines ("Vector2"); an unknown byte gives its number.
std::string ArrayTypeName(std::uint8_t tag);
inline std::string ArrayTypeName(ArrayType type) { return ArrayTypeName(static_cast<std::uint8_t>(type)); }

}  // namespace Pello::Data
