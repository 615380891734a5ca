// UTF-8 walking with UTF-16 code unit counts.
#include "game/framework/storage/utf16_units.h"

#include <cstdint>

namespace Pello::Data {

// Walks UTF-8 one character at a time, giving its byte length and its UTF-16 unit count; Count
// sums the units, and Advance spends a given number of them to find a byte offset. A malformed
// byte counts as one byte and one unit, so each step moves forward.
Utf16Units::Step Utf16Units::StepAt(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(pos);
    std::size_t length = 0;
    std::uint32_t cp = 0;
    if (lead < 0x80) return {1, 1};
    if (lead >= 0xC2 && lead <= 0xDF) { length = 2; cp = lead & 0x1F; }
    else if (lead >= 0xE0 && lead <= 0xEF) { length = 3; cp = lead & 0x0F; }
    else if (lead >= 0xF0 && lead <= 0xF4) { length = 4; cp = lead & 0x07; }
    else return {1, 1};
    if (pos + length > text.size()) return {1, 1};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) return {1, 1};
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    // Two-byte overlong forms need no test, since leads 0xC0 and 0xC1 were already turned away.
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    if (overlong || surrogate || cp > 0x10FFFF) return {1, 1};
    // Code points from 0x10000 up need a surrogate pair, so four bytes count as two units.
    return {length, length == 4 ? 2u : 1u};
}

std::size_t Utf16Units::Count(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const Step step = StepAt(text, pos);
        pos += step.bytes;
        units += step.units;
    }
    return units;
}

std::optional<std::size_t> Utf16Units::Advance(std::string_view text, std::size_t start, std::size_t units) {
    std::size_t pos = start;
    while (units > 0) {
        if (pos >= text.size()) return std::nullopt;
        const Step step = StepAt(text, pos);
        // One unit left before a two-unit character would split its pair, so the length does not
        // fit the text.
        if (step.units > units) return std::nullopt;
        pos += step.bytes;
        units -= step.units;
    }
    return pos;
}

}  // namespace Pello::Data
