// Short texts for large amounts ("1.50k", "4.56aa") and currency symbols by ISO code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class PelloStringExtensions {
public:
    // Entry i is the suffix for 1000^(i + 1): "k", "m", "b", "t", "q", then "aa" ... "zz".
    static const std::vector<std::string>& CURRENCY_ABBREVATIONS();

    // At most three significant digits and a suffix: 1500 -> "1.50k", 123456 -> "123k".
    // Below 1000 (and every negative amount) the whole number, grouped: 999, -1,234.
    static std::string AbbrivateNum(double num);
    static std::string AbbrivateNum(uint64_t num);
    // Always two decimals and no trimming: 123456 -> "123.46k".
    static std::string AbbrivateNum(int32_t num);
    // The largest whole number not above num, written as for the int form.
    static std::string AbbrivateNum(float num);

    // The symbol of the first culture whose currency has that code ("eur" -> "€"), else the code.
    static std::string ToCurrencySymbol(std::string_view isoCode);
};
