// Writes the fields of one data object, each as a kind marker and a little-endian payload.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/framework/storage/field_kind.h"

namespace Pello::Data {

class DataWriter {
public:
    void WriteBool(bool value);
    void WriteInt32(std::int32_t value);
    void WriteInt64(std::int64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteString(std::string_view value);
    // The element count of a list that follows; pair it with DataReader::ReadCount.
    void WriteCount(std::size_t count);

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    void Put(FieldKind kind, std::uint64_t payload, int byteCount);

    std::vector<std::uint8_t> bytes_;
};

}  // namespace Pello::Data
