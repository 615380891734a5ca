// Stored text of a text array: Base64 of tag 3 and one length byte per text, "|", the texts joined.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Pello::Data {

class StringArrayCodec {
public:
    // Lengths are counted in UTF-16 code units. A missing entry (null) or one of 256 units or more
    // refuses the whole array: logged against key, nothing returned.
    static std::optional<std::string> Encode(const std::string& key, const std::vector<const std::string*>& texts);
    // A refusal is logged against key and gives an empty array; there is no partial result.
    static std::vector<std::string> Decode(const std::string& key, std::string_view text);
};

}  // namespace Pello::Data
