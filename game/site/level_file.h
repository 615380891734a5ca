// Level files: one LevelData per JSON file, and the play order in levels.json; checked on load.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/site/level_data.h"

struct LevelList {
    std::vector<LevelData> levels;
    int repeatIndex = 0;
    // A bonus round follows every bonusEvery-th level (0: none), with the bonus models of
    // models/bonus/ named here, in the order they are played.
    int bonusEvery = 0;
    std::vector<std::string> bonusModels;
};

class LevelFile {
public:
    // A level (JSON, or the compact form by its extension), or nothing with error = "<file>: <field>: <what is wrong>".
    static std::optional<LevelData> Load(const std::filesystem::path& file, std::string& error);
    static std::optional<LevelData> Parse(const std::string& text, const std::string& name, std::string& error);
    // The compact form a build packs levels into (CBOR of the same fields, level_compact.h); read
    // and checked as the JSON is.
    static std::optional<LevelData> ParseCompact(const std::string& bytes, const std::string& name,
                                                 std::string& error);
    static constexpr const char* kCompactExtension = ".cbor";
    // The file for a name in levels.json: the JSON itself, else its compact form beside it.
    static std::filesystem::path Resolve(const std::filesystem::path& folder, const std::string& name);
    // levels.json in the folder and every level it names, in play order.
    static std::optional<LevelList> LoadList(const std::filesystem::path& folder, std::string& error);
    // The content rules the game relies on; empty when the level keeps them all.
    static std::string Check(const LevelData& level);
};
