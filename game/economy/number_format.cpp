// Decimal rounding done on the digit string, so the rounding rules hold exactly, not binary-nearly.
#include "game/economy/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/core/culture.h"

namespace {

// Finite values only. Writes the digits of 100 x |value| rounded, from the value's first
// significantDigits digits, half away from zero; "1.005" (15 digits) gives "101".
template <class T>
std::string_view Hundredths(T value, int significantDigits, char (&out)[340]) {
    char text[64];
    const char* end =
        std::to_chars(text, text + sizeof text, std::abs(value), std::chars_format::scientific, significantDigits - 1)
            .ptr;
    // "d.ddde+XX": the digits without the point, then the exponent.
    char digits[24];
    int count = 0;
    const char* p = text;
    for (; *p != 'e'; ++p) {
        if (*p != '.') digits[count++] = *p;
    }
    ++p;
    if (*p == '+') ++p;
    int exponent = 0;
    std::from_chars(p, end, exponent);

    // out[2] takes a carry out of the first digit; out[0] and out[1] take the zeros of "0.0x".
    // Digits of 100 x value from the first significant one; none below 0.001, which rounds to 0.
    const int keep = std::max(exponent + 3, 0);
    const bool roundsUp = exponent + 3 >= 0 && keep < count && digits[keep] >= '5';
    out[0] = out[1] = out[2] = '0';
    char* begin = out + 3;
    for (int i = 0; i < keep; ++i) begin[i] = i < count ? digits[i] : '0';
    int length = keep;
    if (roundsUp) {
        int i = keep - 1;
        for (; i >= 0 && begin[i] == '9'; --i) begin[i] = '0';
        if (i >= 0) {
            ++begin[i];
        } else {
            *--begin = '1';
            ++length;
        }
    }
    for (; length > 3 && *begin == '0'; --length) ++begin;
    for (; length < 3; ++length) --begin;
    return std::string_view(begin, static_cast<size_t>(length));
}

template <class T>
DecimalParts TwoDecimalsOf(T value, int significantDigits) {
    char buffer[340];
    const std::string_view hundredths = Hundredths(value, significantDigits, buffer);
    DecimalParts parts;
    parts.whole.assign(hundredths.data(), hundredths.size() - 2);
    parts.fraction.assign(hundredths.data() + hundredths.size() - 2, 2);
    parts.negative = std::signbit(value) && hundredths.find_first_not_of('0') != std::string_view::npos;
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
    std::string text = value < 0 ? "-" : "";
    text += MagnitudeDigits(value, buffer);
    return text;
}

DecimalParts NumberFormat::TwoDecimals(double value) { return TwoDecimalsOf(value, 15); }

DecimalParts NumberFormat::TwoDecimals(float value) { return TwoDecimalsOf(value, 7); }

std::string NumberFormat::Join(const DecimalParts& parts) {
    std::string text = parts.negative ? "-" : "";
    text += parts.whole;
    text += engine::Culture::Current().decimalSeparator;
    text += parts.fraction;
    return text;
}
