// The economy's data assets as the scenes receive them: currency definitions and upgrade assets.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/economy/currency_data.h"
#include "game/economy/pello_upgrade.h"

struct EconomyContent {
    static constexpr const char* kCurrencyFile = "currencies.json";
    static constexpr const char* kUpgradeFile = "upgrades.json";

    CurrencyData currencies;
    std::vector<PelloUpgrade> upgrades;

    // Both files of the data folder, checked; nothing with the first fault, named by file and field.
    static std::optional<EconomyContent> Load(const std::filesystem::path& dataFolder, std::string& error);
};
