// The currencies a balance can be kept in, and their names as used in storage keys and data files.
#pragma once

#include <string>

enum class CurrencyType {
    Money = 0,
    Coin = 1,
    Diamond = 2,
};

inline constexpr int kCurrencyTypeCount = 3;

// "Money", "Coin", "Diamond"; a value outside the enumeration gives its number.
std::string CurrencyTypeName(CurrencyType type);
