// Packing level JSON into CBOR with the narrowest number types that read back the same.
#include "tools/level_pack/level_pack.h"

#include <cmath>
#include <fstream>

#include "game/economy/asset_json.h"
#include "game/site/level_compact.h"
#include "game/site/level_file.h"

namespace levelpack {

namespace {

// The game reads every number as an int or a float: those keep its value and cost less.
nlohmann::json Narrow(const nlohmann::json& in) {
    if (in.is_object()) {
        nlohmann::json out = nlohmann::json::object();
        for (auto it = in.begin(); it != in.end(); ++it) out[it.key()] = Narrow(it.value());
        return out;
    }
    if (in.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& v : in) out.push_back(Narrow(v));
        return out;
    }
    if (in.is_number_float()) {
        const double v = in.get<double>();
        if (std::isfinite(v) && std::trunc(v) == v && std::fabs(v) < 1e9) return static_cast<int64_t>(v);
        if (std::isfinite(v) && std::fabs(v) <= 3.0e38) return static_cast<double>(static_cast<float>(v));
    }
    return in;
}

bool Write(const std::filesystem::path& file, const std::string& bytes, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (out) return true;
    error = file.string() + ": cannot be written";
    return false;
}

bool PackLevel(const std::filesystem::path& from, const std::filesystem::path& to, const std::string& name,
               std::string& error) {
    const std::filesystem::path source = from / name;
    const auto text = AssetJson::ReadText(source, error);
    if (!text) return false;
    std::filesystem::path target = to / name;
    target.replace_extension(LevelFile::kCompactExtension);
    const std::string bytes = Compact(nlohmann::json::parse(*text));
    // What the game will read must pass the same checks.
    if (!LevelFile::ParseCompact(bytes, target.string(), error)) return false;
    return Write(target, bytes, error);
}

}  // namespace

std::string Compact(const nlohmann::json& level) {
    const std::vector<std::uint8_t> bytes = nlohmann::json::to_cbor(LevelCompact::Tabulate(Narrow(level)));
    return std::string(bytes.begin(), bytes.end());
}

bool PackFolder(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
    // The JSON is checked as the game checks it before anything is written.
    if (!LevelFile::LoadList(from, error)) return false;
    std::error_code ec;
    std::filesystem::create_directories(to, ec);
    const std::filesystem::path list = from / "levels.json";
    const auto text = AssetJson::ReadText(list, error);
    if (!text) return false;
    const nlohmann::json names = nlohmann::json::parse(*text).at("levels");
    for (const auto& name : names) {
        if (!PackLevel(from, to, name.get<std::string>(), error)) return false;
    }
    return Write(to / "levels.json", *text, error);
}

}  // namespace levelpack
