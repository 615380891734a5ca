// Text form of stored doubles: invariant round-trip text written, locale text of older saves read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/culture.h"

namespace Pello::Data {

class DoubleText {
public:
    // The shortest invariant text that parses back to the same value ("0.1", "1e+20", "-inf").
    static std::string Format(double value);
    // Invariant text first; then the text as the given culture writes numbers (decimal separator,
    // optional group separators), which is how older saves stored them. The whole text must parse.
    static std::optional<double> Parse(std::string_view text, const engine::CultureInfo& culture);

private:
    static std::optional<double> ParseInvariant(std::string_view text);
    static std::string FromCulture(std::string_view text, const engine::CultureInfo& culture);
};

}  // namespace Pello::Data
