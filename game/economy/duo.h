// A power of two too large for any integer, kept as its exponent in two small parts.
#pragma once

#include <compare>
#include <optional>
#include <string>

// (value, baseValue) stands for 2^(value + 10 x baseValue); (0, 0) is the one exception and
// stands for zero. Each baseValue step is a factor of 1024, which is what the suffixes count.
class Duo {
public:
    int value = 1;      // 0-9: low digit of the exponent
    int baseValue = 0;  // >= 0: the exponent's tens

    static const Duo Zero;
    static const Duo N2;
    static const Duo N1024;
    static const Duo N2048;
    static const Duo N4096;

    constexpr Duo() = default;
    constexpr Duo(int value, int baseValue) : value(value), baseValue(baseValue) {}

    bool operator==(const Duo& other) const = default;
    std::strong_ordering operator<=>(const Duo& other) const;

    // In place, carrying into and borrowing from baseValue.
    Duo& operator++();
    Duo& operator--();

    // "2", "512", "1024", "4096", "8k", "1m"; "0" for Zero.
    std::string ToString() const;
    // "1" ... "512" for 0-9; out of range is misuse and throws std::out_of_range.
    static const std::string& NumberToString(int index);
    // "" then "k", "m", ... "zz" for 0-681; out of range throws std::out_of_range.
    static const std::string& NumberBaseToString(int index);

    // min times 2^r for r drawn from [0, range); an empty range gives min.
    static Duo Random(const Duo& min, int range);
    // Between min (included) and max (excluded); max not above min gives min.
    static Duo Random(const Duo& min, const Duo& max);
    // With chance weightedAmount min times 2^range, else Random(min, range - 1).
    static Duo WeightedRandom(const Duo& min, int range, float weightedAmount);

    // Stored forms in the key-value store; see duo_save.h.
    class Save;
};

inline constexpr Duo Duo::Zero{0, 0};
inline constexpr Duo Duo::N2{1, 0};
inline constexpr Duo Duo::N1024{0, 1};
inline constexpr Duo Duo::N2048{1, 1};
inline constexpr Duo Duo::N4096{2, 1};

// Adding multiplies by powers of two: the exponents add.
Duo operator+(const Duo& left, int exponent);
Duo operator+(const Duo& left, const Duo& right);
// None when the exponent would fall below zero.
std::optional<Duo> operator-(const Duo& left, int exponent);
std::optional<Duo> operator-(const Duo& left, const Duo& right);
