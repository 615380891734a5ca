// The currency definitions file (currencies.json): the default currency and the three records.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/economy/currency_data.h"

class CurrencyFile {
public:
    // The definitions, or nothing with error = "<file>: <field>: <what is wrong>".
    static std::optional<CurrencyData> Load(const std::filesystem::path& file, std::string& error);
    static std::optional<CurrencyData> Parse(const std::string& text, const std::string& name, std::string& error);
    // The rules the manager relies on; empty when the data keeps them all.
    static std::string Check(const CurrencyData& data);
};
