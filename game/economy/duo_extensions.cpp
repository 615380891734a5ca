// Duo index and text conversions.
#include "game/economy/duo_extensions.h"

#include <charconv>

namespace {

// Converts between a Duo, its flat exponent index and its stored text. ParseInt is strict, so
// ConvertToDuo accepts a text only when both halves are consumed whole.
std::optional<int> ParseInt(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Comparing end with the end of the text refuses trailing characters, as in "3x"; a number too
    // large for int arrives as an error.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

}  // namespace

int DuoExtensions::ToInt(const Duo& duo) { return duo.value + 10 * duo.baseValue; }

Duo DuoExtensions::ToDuo(int n) { return Duo(n % 10, n / 10); }

std::string DuoExtensions::ConvertToSaveAsString(const Duo& duo) {
    return std::to_string(duo.value) + "," + std::to_string(duo.baseValue);
}

std::optional<Duo> DuoExtensions::ConvertToDuo(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::string_view rest = text.substr(comma + 1);
    if (rest.find(',') != std::string_view::npos) return std::nullopt;
    const std::optional<int> value = ParseInt(text.substr(0, comma));
    const std::optional<int> baseValue = ParseInt(rest);
    // A minus sign parses, so negatives are refused here. "12,0" is refused too, since value must
    // stay one digit for comparison and carrying.
    if (!value || !baseValue || *value < 0 || *value > 9 || *baseValue < 0) return std::nullopt;
    return Duo(*value, *baseValue);
}

bool DuoExtensions::TryConvertDuo(std::string_view text, std::optional<Duo>& duo) {
    // On failure duo is overwritten with none, so an earlier value does not survive.
    duo = ConvertToDuo(text);
    return duo.has_value();
}
