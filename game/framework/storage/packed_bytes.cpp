// Little-endian packing of 32-bit ints and floats.
#include "game/framework/storage/packed_bytes.h"

#include <bit>
#include <cassert>

namespace Pello::Data {

// Moves 32-bit values to and from bytes at one shared cursor, which advances by four per value.
// Put overwrites and never appends, so the vector must already have its full size. Floats travel
// as their bit pattern.
void PackedBytes::PutUInt32(std::uint32_t value) {
    assert(cursor_ + 4 <= bytes_.size());
    for (int i = 0; i < 4; ++i) bytes_[cursor_++] = static_cast<std::uint8_t>(value >> (8 * i));
}

void PackedBytes::PutFloat(float value) { PutUInt32(std::bit_cast<std::uint32_t>(value)); }

std::uint32_t PackedBytes::TakeUInt32() {
    assert(cursor_ + 4 <= bytes_.size());
    std::uint32_t value = 0;
    // Bytes 01 02 00 00 give 1 + (2 << 8) = 513.
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(bytes_[cursor_++]) << (8 * i);
    return value;
}

float PackedBytes::TakeFloat() { return std::bit_cast<float>(TakeUInt32()); }

}  // namespace Pello::Data
