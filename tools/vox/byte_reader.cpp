// Bounds-checked reads of .vox numbers, strings and dictionaries.
#include "tools/vox/byte_reader.h"

namespace vox {

// Reads numbers, strings and dictionaries by moving one offset forward through a borrowed byte
// span. Fixed-size reads and Take go through Need, which throws FormatError before the offset
// moves, so the offset stays within the span and Left cannot wrap below zero. String and ReadDict
// take their sizes from Count, then read on through the same offset.
void ByteReader::Need(size_t count) const {
    if (count > Left()) {
        throw FormatError(what_ + ": truncated (needs " + std::to_string(count) + " more bytes at offset " +
                          std::to_string(pos_) + ", " + std::to_string(Left()) + " left)");
    }
}

uint8_t ByteReader::U8() {
    Need(1);
    return bytes_[pos_++];
}

int32_t ByteReader::I32() {
    Need(4);
    // The widening casts keep a high byte of 0x80 or more from being shifted into the sign bit of
    // an int.
    const uint32_t v = static_cast<uint32_t>(bytes_[pos_]) | static_cast<uint32_t>(bytes_[pos_ + 1]) << 8 |
                       static_cast<uint32_t>(bytes_[pos_ + 2]) << 16 | static_cast<uint32_t>(bytes_[pos_ + 3]) << 24;
    pos_ += 4;
    return static_cast<int32_t>(v);
}

std::string ByteReader::Id() {
    const std::span<const uint8_t> raw = Take(4);
    return std::string(raw.begin(), raw.end());
}

std::span<const uint8_t> ByteReader::Take(size_t count) {
    Need(count);
    const std::span<const uint8_t> out = bytes_.subspan(pos_, count);
    pos_ += count;
    return out;
}

size_t ByteReader::Count(size_t unitBytes, const char* of) {
    const int32_t n = I32();
    if (n < 0) throw FormatError(what_ + ": negative count of " + of + " (" + std::to_string(n) + ")");
    const auto count = static_cast<size_t>(n);
    // Dividing avoids an overflow in count * unitBytes. With 11 bytes left and 4-byte units at
    // most 2 fit, so a count of 3 is refused.
    if (unitBytes > 0 && count > Left() / unitBytes) {
        throw FormatError(what_ + ": truncated (" + std::to_string(count) + " " + of + " do not fit in " +
                          std::to_string(Left()) + " bytes)");
    }
    return count;
}

std::string ByteReader::String() {
    const size_t size = Count(1, "string bytes");
    const std::span<const uint8_t> raw = Take(size);
    return std::string(raw.begin(), raw.end());
}

Dict ByteReader::ReadDict() {
    // Each pair holds at least two 4-byte string sizes.
    const size_t pairs = Count(8, "dictionary pairs");
    Dict dict;
    for (size_t i = 0; i < pairs; ++i) {
        std::string key = String();
        // A repeated key keeps its last value.
        dict[key] = String();
    }
    return dict;
}

}  // namespace vox
