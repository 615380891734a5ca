// Stored text of a bool array: Base64 of tag 2, the count as 4 bytes, then the bits packed 8 a byte.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Pello::Data {

class BoolArrayCodec {
public:
    static std::string Encode(const std::vector<bool>& array);
    // Exactly the stored count of elements; bits past the stored bytes read as false. A refusal is
    // logged against key and gives an empty array.
    static std::vector<bool> Decode(const std::string& key, std::string_view text);
};

}  // namespace Pello::Data
