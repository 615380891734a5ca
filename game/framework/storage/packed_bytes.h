// Cursor over a stored byte array: 32-bit components, least significant byte first on every device.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Pello::Data {

// Starts at byte 1, right after the type tag. Shifting rather than copying memory keeps the stored
// order independent of the device's byte order.
class PackedBytes {
public:
    explicit PackedBytes(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

    void PutUInt32(std::uint32_t value);
    void PutInt32(std::int32_t value) { PutUInt32(static_cast<std::uint32_t>(value)); }
    void PutFloat(float value);

    // Callers check the length first; reading past the end is a programming error.
    std::uint32_t TakeUInt32();
    std::int32_t TakeInt32() { return static_cast<std::int32_t>(TakeUInt32()); }
    float TakeFloat();

private:
    std::vector<std::uint8_t>& bytes_;
    std::size_t cursor_ = 1;
};

}  // namespace Pello::Data
