// Measures UTF-8 text in UTF-16 code units, the unit stored text-array lengths are counted in.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace Pello::Data {

// A valid sequence counts 1 unit, or 2 for a code point beyond the basic plane; a byte that starts
// no valid sequence counts 1 unit on its own, so any bytes written are read back the same.
class Utf16Units {
public:
    static std::size_t Count(std::string_view text);
    // The byte offset reached after `units` code units from byte offset `start`; nothing when the
    // text ends first or the count stops inside a surrogate pair.
    static std::optional<std::size_t> Advance(std::string_view text, std::size_t start, std::size_t units);

private:
    struct Step {
        std::size_t bytes;
        std::size_t units;
    };
    static Step StepAt(std::string_view text, std::size_t pos);
};

}  // namespace Pello::Data
