// Level JSON to the compact form: the same fields as CBOR, lists of alike objects as tables, whole
// numbers as integers, the rest as the floats the game reads them into.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace levelpack {

// The compact bytes of one level's JSON; reading them gives the level the JSON gives.
std::string Compact(const nlohmann::json& level);

// Checks every level levels.json in `from` names (as the game does), then writes levels.json and
// one compact file per level into `to`. False with error naming the file at fault.
bool PackFolder(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);

}  // namespace levelpack
