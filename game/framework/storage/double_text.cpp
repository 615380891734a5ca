// Round-trip double text and its culture-aware reading.
#include "game/framework/storage/double_text.h"

#include <array>
#include <charconv>

namespace Pello::Data {

// Converts doubles to text and back without the process locale, which to_chars and from_chars
// ignore. Parsing takes the text as it stands first, and only on failure rewrites the culture's
// separators and tries the same strict parser again.
std::string DoubleText::Format(double value) {
    // The longest shortest-form double has 24 characters, so 32 leave room and to_chars cannot run
    // out.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::optional<double> DoubleText::Parse(std::string_view text, const engine::CultureInfo& culture) {
    // Rewriting first would spoil invariant text: where "." groups digits, "0.1" would turn into
    // "01".
    if (auto value = ParseInvariant(text)) return value;
    return ParseInvariant(FromCulture(text, culture));
}

std::optional<double> DoubleText::ParseInvariant(std::string_view text) {
    if (text.empty()) return std::nullopt;
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "1.5x" is caught by the pointer
    // check.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

std::string DoubleText::FromCulture(std::string_view text, const engine::CultureInfo& culture) {
    const std::string& decimal = culture.decimalSeparator;
    const std::string& group = culture.groupSeparator;
    std::string out;
    for (std::size_t pos = 0; pos < text.size();) {
        // With "," as decimal and "." as group separator, "1.234,5" becomes "1234.5".
        if (!decimal.empty() && text.substr(pos, decimal.size()) == decimal) {
            out += '.';
            pos += decimal.size();
        } else if (!group.empty() && text.substr(pos, group.size()) == group) {
            pos += group.size();
        } else {
            out += text[pos++];
        }
    }
    return out;
}

}  // namespace Pello::Data

