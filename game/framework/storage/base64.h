// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks) for stored byte arrays.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Pello::Data {

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // Nothing when the text is not canonical padded Base64 (wrong length, foreign character,
    // misplaced padding).
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace Pello::Data
