// Parsing RRGGBB colours.
#include "tools/level_builder/colour_text.h"

#include <cctype>

namespace levelgen {

// Checks the whole text first, so std::stoul only ever sees six hex digits and colour stays
// untouched on failure. One leading # is dropped and alpha is always 1: FF8000 gives about (1,
// 0.502, 0, 1).
bool ParseColour(const std::string& text, glm::vec4& colour, std::string& error) {
    const std::string hex = !text.empty() && text[0] == '#' ? text.substr(1) : text;
    bool ok = hex.size() == 6;
    for (char c : hex) ok = ok && std::isxdigit(static_cast<unsigned char>(c));
    if (!ok) {
        error = "'" + text + "' is not a colour written as RRGGBB";
        return false;
    }
    const unsigned long value = std::stoul(hex, nullptr, 16);
    colour = {static_cast<float>((value >> 16) & 0xff) / 255.0f, static_cast<float>((value >> 8) & 0xff) / 255.0f,
              static_cast<float>(value & 0xff) / 255.0f, 1.0f};
    return true;
}

}  // namespace levelgen
