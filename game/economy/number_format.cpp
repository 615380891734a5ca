// Decimal rounding done on the digit string, so the rounding rules hold exactly, not binary-nearly.
#include "game/economy/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/core/culture.h"

namespace {

// Rounds d1.d2d3...e<exp> (significant digits of a non-negative value) to hundredths, half
// away from zero; the digits of 100 x the rounded value come back.
std::string HundredthsOf(std::string_view digits, int exponent) {
    const int keep = exponent + 3;
    const int count = static_cast<int>(digits.size());
    if (keep < 0) return "0";
    std::string kept(digits.substr(0, static_cast<size_t>(std::min(keep, count))));
    if (keep > count) kept.append(static_cast<size_t>(keep - count), '0');
    if (keep < count && digits[static_cast<size_t>(keep)] >= '5') {
        int i = keep - 1;
        for (; i >= 0 && kept[static_cast<size_t>(i)] == '9'; --i) kept[static_cast<size_t>(i)] = '0';
        if (i >= 0) {
            ++kept[static_cast<size_t>(i)];
        } else {
            kept.insert(kept.begin(), '1');
        }
    }
    return kept.empty() ? "0" : kept;
}

// Finite values only. "1.23450000000000e+02" -> digits "123450000000000", exponent 2.
template <class T>
DecimalParts FromScientific(T value, int significantDigits) {
    DecimalParts parts;
    parts.negative = std::signbit(value);
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::abs(value), std::chars_format::scientific,
                      significantDigits - 1);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t e = text.find('e');
    std::string digits(text.substr(0, e));
    if (digits.size() > 1) digits.erase(1, 1);
    size_t exponentStart = e + 1;
    if (text[exponentStart] == '+') ++exponentStart;
    int exponent = 0;
    std::from_chars(text.data() + exponentStart, text.data() + text.size(), exponent);

    std::string hundredths = HundredthsOf(digits, exponent);
    hundredths.erase(0, std::min(hundredths.find_first_not_of('0'), hundredths.size()));
    if (hundredths.size() < 3) hundredths.insert(0, 3 - hundredths.size(), '0');
    parts.whole = hundredths.substr(0, hundredths.size() - 2);
    parts.fraction = hundredths.substr(hundredths.size() - 2);
    if (hundredths.find_first_not_of('0') == std::string::npos) parts.negative = false;
    return parts;
}

// Digits of the magnitude of a finite whole number; 320 characters hold the largest double.
using WholeBuffer = char[320];
std::string_view MagnitudeDigits(double whole, WholeBuffer& buffer) {
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::abs(whole), std::chars_format::fixed, 0);
    return std::string_view(buffer, static_cast<size_t>(result.ptr - buffer));
}

}  // namespace

std::string NumberFormat::N0(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "\u221E" : "-\u221E";
    const double rounded = std::round(value);
    if (rounded == 0.0) return "0";
    WholeBuffer buffer;
    const std::string_view digits = MagnitudeDigits(rounded, buffer);
    const std::string& group = engine::Culture::Current().groupSeparator;

    std::string text = rounded < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += group;
        text += digits[i];
    }
    return text;
}

std::string NumberFormat::WholeDigits(double value) {
    if (value == 0.0) return "0";
    WholeBuffer buffer;
    return (value < 0 ? "-" : "") + std::string(MagnitudeDigits(value, buffer));
}

DecimalParts NumberFormat::TwoDecimals(double value) { return FromScientific(value, 15); }

DecimalParts NumberFormat::TwoDecimals(float value) { return FromScientific(value, 7); }

std::string NumberFormat::Join(const DecimalParts& parts) {
    std::string text = parts.negative ? "-" : "";
    text += parts.whole;
    text += engine::Culture::Current().decimalSeparator;
    text += parts.fraction;
    return text;
}
