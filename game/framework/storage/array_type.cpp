// Names of the typed-array tags.
#include "game/framework/storage/array_type.h"

#include <array>
#include <string_view>

namespace Pello::Data {

// Looks the tag up by position, so the table must follow the enumerator values: 4 gives "Vector2",
// while 8 gives "8".
std::string ArrayTypeName(std::uint8_t tag) {
    static constexpr std::array<std::string_view, 8> kNames = {
        "Float", "Int32", "Bool", "String", "Vector2", "Vector3", "Quaternion", "Color"};
    if (tag < kNames.size()) return std::string(kNames[tag]);
    return std::to_string(tag);
}

}  // namespace Pello::Data
