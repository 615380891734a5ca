// Reads back the fields of one data object; any mismatch of kind or length fails the whole read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "game/framework/storage/field_kind.h"

namespace Pello::Data {

// Each read returns false once anything went wrong; the failure sticks, so an object can read all
// its fields and check once.
class DataReader {
public:
    DataReader(std::span<const std::uint8_t> bytes, std::uint32_t version) : bytes_(bytes), version_(version) {}

    // The layout version the file was written with, for objects that read older layouts.
    std::uint32_t Version() const { return version_; }

    bool ReadBool(bool& value);
    bool ReadInt32(std::int32_t& value);
    bool ReadInt64(std::int64_t& value);
    bool ReadFloat(float& value);
    bool ReadDouble(double& value);
    bool ReadString(std::string& value);
    // Refuses a count larger than the bytes left could hold, so damage cannot ask for a huge list.
    bool ReadCount(std::size_t& count);

    bool Failed() const { return failed_; }
    bool AtEnd() const { return cursor_ == bytes_.size(); }

private:
    std::optional<std::uint64_t> Take(FieldKind kind, int byteCount);

    std::span<const std::uint8_t> bytes_;
    std::uint32_t version_;
    std::size_t cursor_ = 0;
    bool failed_ = false;
};

}  // namespace Pello::Data
