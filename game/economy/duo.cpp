// Duo texts, ordering, stepping and exponent arithmetic.
#include "game/economy/duo.h"

#include <stdexcept>
#include <vector>

#include "game/economy/duo_extensions.h"
#include "game/economy/pello_string_extensions.h"

namespace {

// Implements stepping, ordering, text and arithmetic for Duo on its two-part exponent. Stepping
// and comparison work on the parts directly, while the binary operators go through the flat index
// of DuoExtensions and split the result again. Texts join a digit text and a suffix, both fetched
// through the bounds-checked At.
const std::vector<std::string>& BaseTexts() {
    static const std::vector<std::string> texts = [] {
        // The leading empty text gives baseValue 0 no suffix and shifts the first abbreviation to
        // index 1.
        std::vector<std::string> t = {""};
        const auto& suffixes = PelloStringExtensions::CURRENCY_ABBREVATIONS();
        t.insert(t.end(), suffixes.begin(), suffixes.end());
        return t;
    }();
    return texts;
}

const std::string& At(const std::vector<std::string>& texts, int index, const char* what) {
    if (index < 0 || index >= static_cast<int>(texts.size())) {
        throw std::out_of_range(std::string(what) + ": index " + std::to_string(index) + " is outside 0-" +
                                std::to_string(texts.size() - 1));
    }
    return texts[static_cast<size_t>(index)];
}

}  // namespace

std::strong_ordering Duo::operator<=>(const Duo& other) const {
    // The tens decide first: (0, 1), 1024, ranks above (9, 0), 512. This agrees with the flat
    // index only while value stays within 0-9.
    if (auto order = baseValue <=> other.baseValue; order != 0) return order;
    return value <=> other.value;
}

Duo& Duo::operator++() {
    // A carry keeps value a single digit: 512 as (9, 0) steps to 1024 as (0, 1).
    if (value == 9) {
        value = 0;
        ++baseValue;
    } else {
        ++value;
    }
    return *this;
}

Duo& Duo::operator--() {
    if (value == 0) {
        value = 9;
        --baseValue;
    } else {
        --value;
    }
    return *this;
}

// 1024, 2048 and 4096 read better whole than as "1k", "2k", "4k".
std::string Duo::ToString() const {
    // Zero is excluded because its value 0 would read as "1". (3, 1) takes this branch and gives
    // "8" plus the first suffix.
    if (*this > N4096 || (*this < N1024 && *this != Zero)) return NumberToString(value) + NumberBaseToString(baseValue);
    if (*this == N1024) return "1024";
    if (*this == N2048) return "2048";
    if (*this == N4096) return "4096";
    return "0";
}

const std::string& Duo::NumberToString(int index) {
    static const std::vector<std::string> texts = {"1", "2", "4", "8", "16", "32", "64", "128", "256", "512"};
    return At(texts, index, "Duo::NumberToString");
}

const std::string& Duo::NumberBaseToString(int index) { return At(BaseTexts(), index, "Duo::NumberBaseToString"); }

// Example: (8, 0) + 5 has index 13 and becomes (3, 1), which is 256 x 32 = 8192.
Duo operator+(const Duo& left, int exponent) { return DuoExtensions::ToDuo(DuoExtensions::ToInt(left) + exponent); }

Duo operator+(const Duo& left, const Duo& right) {
    return DuoExtensions::ToDuo(DuoExtensions::ToInt(left) + DuoExtensions::ToInt(right));
}

std::optional<Duo> operator-(const Duo& left, int exponent) {
    const int index = DuoExtensions::ToInt(left) - exponent;
    if (index < 0) return std::nullopt;
    return DuoExtensions::ToDuo(index);
}

std::optional<Duo> operator-(const Duo& left, const Duo& right) {
    // Equal operands pass this test and give index 0, which is Zero.
    if (left < right) return std::nullopt;
    return DuoExtensions::ToDuo(DuoExtensions::ToInt(left) - DuoExtensions::ToInt(right));
}
