// Marker byte written before every field of a data file, so a reader never takes one kind for another.
#pragma once

#include <cstdint>

namespace Pello::Data {

enum class FieldKind : std::uint8_t {
    Bool = 1,
    Int32 = 2,
    Int64 = 3,
    Float = 4,
    Double = 5,
    String = 6,
    Count = 7,
};

}  // namespace Pello::Data
