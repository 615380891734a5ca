// The minion levels file (minions.json): one entry per minion level, checked on load.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/minions/minion_level.h"

class MinionFile {
public:
    // The levels in order, or nothing with error = "<file>: <field>: <what is wrong>".
    static std::optional<std::vector<MinionLevel>> Load(const std::filesystem::path& file, std::string& error);
    static std::optional<std::vector<MinionLevel>> Parse(const std::string& text, const std::string& name,
                                                         std::string& error);
    // The rules the crew relies on; empty when the levels keep them all.
    static std::string Check(const std::vector<MinionLevel>& levels);
    // The most blocks a minion of each level can hold: its own stack, or what three merged
    // minions of the level below bring along.
    static std::vector<int> MostCarried(const std::vector<MinionLevel>& levels);
};
