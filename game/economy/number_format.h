// Culture-aware number texts: grouped whole numbers and fixed two-decimal digits.
#pragma once

#include <string>

// The digits of a value written with two decimals, before any separator is chosen.
struct DecimalParts {
    bool negative = false;
    std::string whole;     // at least one digit
    std::string fraction;  // exactly two digits
};

class NumberFormat {
public:
    // Rounded half away from zero to a whole number, thousands grouped with the current
    // culture's separator: 1234.5 -> "1,235" in en-US, "1.235" in de-DE.
    static std::string N0(double value);
    // A whole number's plain digits, no grouping: -12345.
    static std::string WholeDigits(double value);
    // Two decimals, half away from zero, of the value first rounded to 15 significant digits
    // (7 for a float), so that 1.005 gives 1.01 rather than what its binary form would round to.
    static DecimalParts TwoDecimals(double value);
    static DecimalParts TwoDecimals(float value);
    // whole, the current culture's decimal separator, fraction.
    static std::string Join(const DecimalParts& parts);
};
