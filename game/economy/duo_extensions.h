// Conversions of Duo: to and from its exponent index, and its "value,baseValue" text form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/economy/duo.h"

class DuoExtensions {
public:
    // value + 10 x baseValue.
    static int ToInt(const Duo& duo);
    // (n mod 10, n div 10), truncating.
    static Duo ToDuo(int n);

    // "3,1" for the number 8k.
    static std::string ConvertToSaveAsString(const Duo& duo);
    // None unless the text is exactly two integers joined by ",", the first 0-9, the second >= 0.
    static std::optional<Duo> ConvertToDuo(std::string_view text);
    static bool TryConvertDuo(std::string_view text, std::optional<Duo>& duo);
};
