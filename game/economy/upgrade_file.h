// The upgrade assets file (upgrades.json): one PelloUpgrade per upgrade type, checked on load.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/economy/pello_upgrade.h"

class UpgradeFile {
public:
    // The upgrades in file order, or nothing with error = "<file>: <field>: <what is wrong>".
    static std::optional<std::vector<PelloUpgrade>> Load(const std::filesystem::path& file, std::string& error);
    static std::optional<std::vector<PelloUpgrade>> Parse(const std::string& text, const std::string& name,
                                                          std::string& error);
    // The rules the game relies on; empty when the list keeps them all.
    static std::string Check(const std::vector<PelloUpgrade>& upgrades);
};
