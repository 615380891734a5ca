// Field encoding of data files.
#include "game/framework/storage/data_writer.h"

#include <bit>

namespace Pello::Data {

// Appends each field to one growing byte vector as a kind byte and then the payload, low byte
// first. Fields lie in the order of the calls, so a reader must ask for them in that same order.
void DataWriter::Put(FieldKind kind, std::uint64_t payload, int byteCount) {
    bytes_.push_back(static_cast<std::uint8_t>(kind));
    for (int i = 0; i < byteCount; ++i) bytes_.push_back(static_cast<std::uint8_t>(payload >> (8 * i)));
}

void DataWriter::WriteBool(bool value) { Put(FieldKind::Bool, value ? 1 : 0, 1); }
void DataWriter::WriteInt32(std::int32_t value) { Put(FieldKind::Int32, static_cast<std::uint32_t>(value), 4); }
void DataWriter::WriteInt64(std::int64_t value) { Put(FieldKind::Int64, static_cast<std::uint64_t>(value), 8); }
void DataWriter::WriteFloat(float value) { Put(FieldKind::Float, std::bit_cast<std::uint32_t>(value), 4); }
void DataWriter::WriteDouble(double value) { Put(FieldKind::Double, std::bit_cast<std::uint64_t>(value), 8); }
void DataWriter::WriteCount(std::size_t count) { Put(FieldKind::Count, count, 8); }

// The length goes in as 8 bytes and the text follows without a terminator, so "ab" takes 1 + 8 + 2
// = 11 bytes.
void DataWriter::WriteString(std::string_view value) {
    Put(FieldKind::String, value.size(), 8);
    bytes_.insert(bytes_.end(), value.begin(), value.end());
}

}  // namespace Pello::Data
