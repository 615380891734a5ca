// The frame of a data file: magic "QZD" and format byte, type tag, layout version, then the object.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Pello::Data {

// Layout: "QZD" 0x01 | tag length (u16) | tag (UTF-8) | version (u32) | present (0 or 1) | fields.
// Integers are least significant byte first. An absent object has no fields.
class DataFileEnvelope {
public:
    struct Contents {
        std::string tag;
        std::uint32_t version = 0;
        bool present = false;
        std::span<const std::uint8_t> fields;
    };

    static std::vector<std::uint8_t> Pack(std::string_view tag, std::uint32_t version,
                                          const std::vector<std::uint8_t>* fields);
    // Nothing when the bytes are not a data file frame; fields point into bytes.
    static std::optional<Contents> Unpack(std::span<const std::uint8_t> bytes);
};

}  // namespace Pello::Data
