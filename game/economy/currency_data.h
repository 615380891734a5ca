// What the currency manager is configured with: the default currency and one record per currency.
#pragma once

#include <vector>

#include "game/economy/currency.h"

struct CurrencyData {
    ::CurrencyType DefaultCurrencyType = ::CurrencyType::Money;
    // Entry i is the record of the currency whose value is i.
    std::vector<Currency> allCurrencies;
};
