// Amount abbreviation: the power of 1000 picks the suffix, the rest is two-decimal digits.
#include "game/economy/pello_string_extensions.h"

#include <array>
#include <cctype>
#include <cmath>

#include "engine/core/culture.h"
#include "game/economy/number_format.h"

namespace {

// Writes large amounts as a short number and a suffix. The logarithm to base 1000 gives the power,
// dividing by that power of 1000 leaves the leading digits, and the power then picks the suffix
// from a table. The double and unsigned forms share a path that trims to about three digits; the
// int and float forms share one that works in single precision and keeps both decimals. Smaller
// amounts are written whole. The currency symbol lookup stands apart and searches the known
// cultures.
constexpr double kLogThousand = 6.907755278982137;
constexpr float kLogThousandSingle = 6.9077554f;

// 1000^n for every n a finite double can need (1000^102 is the last below the largest double).
const std::array<double, 103>& PowersOfThousand() {
    // Built on the first call and kept, so later calls cost one array read.
    static const std::array<double, 103> powers = [] {
        std::array<double, 103> p{};
        for (size_t n = 0; n < p.size(); ++n) p[n] = std::pow(1000.0, static_cast<double>(n));
        return p;
    }();
    return powers;
}

const std::string& Suffix(int power) {
    // Power 1 is entry 0, so the power must be at least 1. The table has 5 + 26 * 26 = 681
    // entries, well beyond the power 102 a double can reach.
    return PelloStringExtensions::CURRENCY_ABBREVATIONS()[static_cast<size_t>(power - 1)];
}

// Form A for num >= 1000: four characters of the two-decimal text at most, and never
// a separator left dangling at the end ("123.45" -> "123", not "123.").
std::string Abbreviated(double num) {
    // For 123456 the logarithm is about 11.72, and 11.72 / 6.91 = 1.70 is cut to power 1; dividing
    // by 1000 then leaves 123.456.
    const int power = static_cast<int>(std::log(num) / kLogThousand);
    const DecimalParts parts = NumberFormat::TwoDecimals(num / PowersOfThousand()[static_cast<size_t>(power)]);
    std::string text;
    if (parts.whole.size() >= 3) {
        text.assign(parts.whole, 0, 4);
    } else {
        text = parts.whole;
        text += engine::Culture::Current().decimalSeparator;
        // Decimals fill up what the whole part leaves of three digits: 1500 gives "1" and two
        // decimals, "1.50", while 12340 gives "12" and one, "12.3".
        text.append(parts.fraction, 0, 3 - parts.whole.size());
    }
    text += Suffix(power);
    return text;
}

// Form B for a whole number >= 1000: two decimals always.
std::string AbbreviatedWhole(double num) {
    const int power = static_cast<int>(std::log(static_cast<float>(num)) / kLogThousandSingle);
    float divisor = 1.0f;
    // The largest float, about 3.4e38, has power 12, so the divisor stops near 1e36 and stays
    // finite.
    for (int i = 0; i < power; ++i) divisor *= 1000.0f;
    return NumberFormat::Join(NumberFormat::TwoDecimals(static_cast<float>(num) / divisor)) + Suffix(power);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The cast matters because toupper is undefined for negative values, which a plain char
        // can hold for bytes outside ASCII.
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

const std::vector<std::string>& PelloStringExtensions::CURRENCY_ABBREVATIONS() {
    static const std::vector<std::string> table = [] {
        std::vector<std::string> t = {"k", "m", "b", "t", "q"};
        // The pairs follow "q", the fifth entry, so "aa" stands for 1000^6 and "ab" for 1000^7.
        for (char first = 'a'; first <= 'z'; ++first) {
            for (char second = 'a'; second <= 'z'; ++second) t.push_back({first, second});
        }
        return t;
    }();
    return table;
}

std::string PelloStringExtensions::AbbrivateNum(double num) {
    // NaN is not below 1000, so the second test is what keeps it, like infinity, away from the
    // logarithm and the cast to int.
    if (num < 1000.0 || !std::isfinite(num)) return NumberFormat::N0(num);
    return Abbreviated(num);
}

std::string PelloStringExtensions::AbbrivateNum(uint64_t num) {
    if (num < 1000) return std::to_string(num);
    return Abbreviated(static_cast<double>(num));
}

std::string PelloStringExtensions::AbbrivateNum(int32_t num) {
    // Negative values leave here too, so the logarithm gets 1000 or more.
    if (num < 1000) return std::to_string(num);
    return AbbreviatedWhole(num);
}

std::string PelloStringExtensions::AbbrivateNum(float num) {
    // Rounding down comes before the test against 1000, so 999.9 is written as 999 with no suffix.
    const float whole = std::floor(num);
    if (!std::isfinite(whole)) return NumberFormat::N0(whole);
    if (whole < 1000.0f) return NumberFormat::WholeDigits(whole);
    return AbbreviatedWhole(whole);
}

std::string PelloStringExtensions::ToCurrencySymbol(std::string_view isoCode) {
    for (const engine::CultureInfo& culture : engine::Culture::All()) {
        if (EqualsIgnoreCase(culture.isoCurrencySymbol, isoCode)) return culture.currencySymbol;
    }
    return std::string(isoCode);
}
