// Names of the ease selections, for messages.
#include "game/framework/easing/ease_type.h"

#include <array>

// Finds the name by using the selection's number as a table index, so the order must match
// EaseType; a name out of place would make messages such as EaseHelper's error report the wrong
// curve.
std::string EaseTypeName(EaseType ease) {
    static constexpr std::array<const char*, 32> names = {
        "Unset",     "Linear",    "InSine",       "OutSine",    "InOutSine", "InQuad",     "OutQuad",
        "InOutQuad", "InCubic",   "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",   "InOutQuart",
        "InQuint",   "OutQuint",  "InOutQuint",   "InExpo",     "OutExpo",   "InOutExpo",  "InCirc",
        "OutCirc",   "InOutCirc", "InElastic",    "OutElastic", "InOutElastic", "InBack",  "OutBack",
        "InOutBack", "InBounce",  "OutBounce",    "InOutBounce",
    };
    const int index = static_cast<int>(ease);
    // A number such as 32 comes back as "32" instead of reading past the last entry.
    if (index < 0 || index >= static_cast<int>(names.size())) return std::to_string(index);
    return names[static_cast<size_t>(index)];
}
