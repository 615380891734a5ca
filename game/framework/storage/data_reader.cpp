// Field decoding of data files.
#include "game/framework/storage/data_reader.h"

#include <bit>

namespace Pello::Data {

// Decodes fields in sequence, each a kind byte followed by a payload with its lowest byte first.
// The typed reads go through this method, which checks the kind and the remaining size before it
// moves the cursor. A failure sticks: once failed_ is set, later reads fail too, so callers must
// read fields in the order they were written. A failed read leaves the caller's variable
// unchanged.
std::optional<std::uint64_t> DataReader::Take(FieldKind kind, int byteCount) {
    const std::size_t needed = 1 + static_cast<std::size_t>(byteCount);
    if (failed_ || bytes_.size() - cursor_ < needed || bytes_[cursor_] != static_cast<std::uint8_t>(kind)) {
        failed_ = true;
        return std::nullopt;
    }
    std::uint64_t payload = 0;
    for (int i = 0; i < byteCount; ++i) payload |= static_cast<std::uint64_t>(bytes_[cursor_ + 1 + i]) << (8 * i);
    cursor_ += needed;
    return payload;
}

bool DataReader::ReadBool(bool& value) {
    const auto payload = Take(FieldKind::Bool, 1);
    // A byte other than 0 or 1 fails the reader instead of counting as true.
    if (payload && *payload > 1) failed_ = true;
    if (failed_) return false;
    value = *payload == 1;
    return true;
}

bool DataReader::ReadInt32(std::int32_t& value) {
    const auto payload = Take(FieldKind::Int32, 4);
    // Narrowed as unsigned first to keep the bit pattern: FF FF FF FF becomes -1.
    if (payload) value = static_cast<std::int32_t>(static_cast<std::uint32_t>(*payload));
    return payload.has_value();
}

bool DataReader::ReadInt64(std::int64_t& value) {
    const auto payload = Take(FieldKind::Int64, 8);
    if (payload) value = static_cast<std::int64_t>(*payload);
    return payload.has_value();
}

bool DataReader::ReadFloat(float& value) {
    const auto payload = Take(FieldKind::Float, 4);
    // Reinterprets the bits without converting the number: 00 00 80 3F reads as 1.0.
    if (payload) value = std::bit_cast<float>(static_cast<std::uint32_t>(*payload));
    return payload.has_value();
}

bool DataReader::ReadDouble(double& value) {
    const auto payload = Take(FieldKind::Double, 8);
    if (payload) value = std::bit_cast<double>(*payload);
    return payload.has_value();
}

bool DataReader::ReadString(std::string& value) {
    const auto length = Take(FieldKind::String, 8);
    // The length is compared with what is left after the prefix, so the assign below can't run
    // past the end.
    if (length && *length > bytes_.size() - cursor_) failed_ = true;
    if (failed_) return false;
    value.assign(reinterpret_cast<const char*>(bytes_.data() + cursor_), *length);
    cursor_ += *length;
    return true;
}

bool DataReader::ReadCount(std::size_t& count) {
    const auto payload = Take(FieldKind::Count, 8);
    // An element read by these methods takes at least two bytes, so a count above the bytes left
    // can't be met; 1000 with 20 bytes left is refused before the caller loops on it.
    if (payload && *payload > bytes_.size() - cursor_) failed_ = true;
    if (failed_) return false;
    count = *payload;
    return true;
}

}  // namespace Pello::Data
