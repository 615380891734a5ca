// Loading the economy's two data files together.
#include "game/economy/economy_content.h"

#include "game/economy/currency_file.h"
#include "game/economy/upgrade_file.h"

// Loads currencies first and upgrades second, stopping at the first failure so that error keeps
// that file's message; both results are moved into the returned content, never a partial one.
std::optional<EconomyContent> EconomyContent::Load(const std::filesystem::path& dataFolder, std::string& error) {
    auto currencies = CurrencyFile::Load(dataFolder / kCurrencyFile, error);
    if (!currencies) return std::nullopt;
    auto upgrades = UpgradeFile::Load(dataFolder / kUpgradeFile, error);
    if (!upgrades) return std::nullopt;
    return EconomyContent{std::move(*currencies), std::move(*upgrades)};
}
