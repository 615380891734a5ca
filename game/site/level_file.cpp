// Level files: JSON to LevelData, then the content rules the building site relies on.
#include "game/site/level_file.h"

#include "game/economy/asset_json.h"
#include "game/site/level_compact.h"
#include "game/site/level_json.h"

namespace {

// The number is checked before the cast, which would accept any integer; 4 is refused with the
// path of its field.
PlatformPartType PartTypeOf(const LevelJson& value) {
    const int type = value.Int();
    if (type < 0 || type > 3) throw LevelFieldError(value.Path(), "must be 0 (Normal) to 3 (WoodColon)");
    return static_cast<PlatformPartType>(type);
}

PlatformFloor ReadPlatformFloor(const LevelJson& in) {
    // Unknown keys are refused before any value is read, so a misspelt name is reported as itself
    // rather than as a missing field.
    in.OnlyKeys({"Height", "Parts"});
    PlatformFloor floor;
    floor.Height = in.Field("Height").Float();
    const LevelJson parts = in.Field("Parts");
    for (size_t i = 0; i < parts.Size(); ++i) {
        const LevelJson p = parts.At(i);
        p.OnlyKeys({"PartType", "Position", "Rotation", "Scale"});
        // The braces fill PlatformPartData by position, so this order must match its members. They
        // are evaluated left to right, so the first bad field in this order is the one reported.
        floor.Parts.push_back({PartTypeOf(p.Field("PartType")), p.Field("Position").Vec3(),
                               p.Field("Rotation").Vec3(), p.Field("Scale").Vec3()});
    }
    return floor;
}

// Fills only the voxels. VoxelPieces and OpenedPieces keep their defaults because they belong to
// run time, and a file that names them is refused.
VoxelFloor ReadVoxelFloor(const LevelJson& in) {
    in.OnlyKeys({"VoxelDatas"});
    VoxelFloor floor;
    const LevelJson voxels = in.Field("VoxelDatas");
    // Size also throws when the field is not a list, before anything is reserved.
    floor.VoxelDatas.reserve(voxels.Size());
    for (size_t i = 0; i < voxels.Size(); ++i) {
        const LevelJson v = voxels.At(i);
        v.OnlyKeys({"Position", "MaterialID"});
        floor.VoxelDatas.push_back({v.Field("Position").Vec3(), v.Field("MaterialID").Int()});
    }
    return floor;
}

ClimbPath ReadClimbPath(const LevelJson& in) {
    in.OnlyKeys({"pathStartEndFloors", "StartPosition", "EndPosition", "TempPositions"});
    ClimbPath path;
    path.pathStartEndFloors = in.Field("pathStartEndFloors").IntPair();
    path.StartPosition = in.Field("StartPosition").Vec3();
    path.EndPosition = in.Field("EndPosition").Vec3();
    // Optional, unlike the other three fields. Without it the list stays empty, and
    // RecalculateClimbPaths would make no path from this one.
    if (in.Has("TempPositions")) {
        const LevelJson temp = in.Field("TempPositions");
        for (size_t i = 0; i < temp.Size(); ++i) path.TempPositions.push_back(temp.At(i).Vec3());
    }
    return path;
}

// Reads a required list in file order. A missing key or a value that is not a list throws, while
// an empty list gives an empty vector. Callers name T because it cannot be deduced from the
// arguments.
template <class T, class F>
std::vector<T> ReadList(const LevelJson& root, const char* key, F read) {
    const LevelJson list = root.Field(key);
    std::vector<T> out;
    for (size_t i = 0; i < list.Size(); ++i) out.push_back(read(list.At(i)));
    return out;
}

// The tunables may be left out; they then keep the values of a new level.
void ReadTunables(const LevelJson& root, LevelData& level) {
    // An absent key leaves the member untouched, so the default from LevelData stands; a key that
    // is present must still hold a valid value.
    auto vec3 = [&](const char* key, glm::vec3& out) { if (root.Has(key)) out = root.Field(key).Vec3(); };
    auto color = [&](const char* key, glm::vec4& out) { if (root.Has(key)) out = root.Field(key).Color(); };
    color("GroundColor", level.GroundColor);
    color("SkyColor", level.SkyColor);
    vec3("CamLocalPos", level.CamLocalPos);
    vec3("EndPos", level.EndPos);
    vec3("LevelEndCamLocalPos", level.LevelEndCamLocalPos);
    vec3("LevelEndCamLocalRot", level.LevelEndCamLocalRot);
    vec3("MinBoundLocalPos", level.MinBoundLocalPos);
    vec3("MaxBoundLocalPos", level.MaxBoundLocalPos);
    if (root.Has("Fov")) level.Fov = root.Field("Fov").Float();
    if (root.Has("AutoZoom")) level.AutoZoom = root.Field("AutoZoom").Bool();
    if (root.Has("LineAmount")) level.LineAmount = root.Field("LineAmount").Int();
    if (root.Has("BrickDistance")) level.BrickDistance = root.Field("BrickDistance").Float();
    if (root.Has("BrickAreaAmount")) level.BrickAreaAmount = root.Field("BrickAreaAmount").Int();
}

LevelData ReadLevel(const nlohmann::json& json) {
    // The root has an empty path, so messages start at the field, as in
    // PlatformFloors[0].Parts[2].Scale.
    const LevelJson root(json, "");
    // A new level field must be listed here as well as read below, or every file that uses it is
    // refused.
    root.OnlyKeys({"PlatformFloors", "Colors", "VoxelFloors", "ClimbPaths", "GroundColor", "SkyColor",
                   "CamLocalPos", "Fov", "AutoZoom", "EndPos", "LevelEndCamLocalPos", "LevelEndCamLocalRot",
                   "MinBoundLocalPos", "MaxBoundLocalPos", "LineAmount", "BrickDistance", "BrickAreaAmount"});
    LevelData level;
    level.PlatformFloors = ReadList<PlatformFloor>(root, "PlatformFloors", ReadPlatformFloor);
    level.Colors = ReadList<glm::vec4>(root, "Colors", [](const LevelJson& c) { return c.Color(); });
    level.VoxelFloors = ReadList<VoxelFloor>(root, "VoxelFloors", ReadVoxelFloor);
    level.ClimbPaths = ReadList<ClimbPath>(root, "ClimbPaths", ReadClimbPath);
    ReadTunables(root, level);
    return level;
}

// Both forms of a level go through the same field reader and content rules.
template <class Decode>
std::optional<LevelData> ParseWith(Decode decode, const std::string& name, const char* form, std::string& error) {
    // decode is called inside the try, so failures to parse the input or expand its tables end as
    // an error text and nullopt, just as bad fields do.
    try {
        LevelData level = ReadLevel(decode());
        level.name = name;
        // Check needs the finished level, so it runs after all the fields are read; a non-empty
        // text is the broken rule.
        if (std::string fault = LevelFile::Check(level); !fault.empty()) {
            error = name + ": " + fault;
            return std::nullopt;
        }
        return level;
    } catch (const nlohmann::json::exception& e) {  // parse errors, and numbers too big for a double
        error = name + ": not valid " + form + " (" + e.what() + ")";
    } catch (const LevelFieldError& e) {
        error = name + ": " + e.what();
    }
    return std::nullopt;
}

}  // namespace

std::optional<LevelData> LevelFile::Parse(const std::string& text, const std::string& name, std::string& error) {
    return ParseWith([&] { return nlohmann::json::parse(text); }, name, "JSON", error);
}

std::optional<LevelData> LevelFile::ParseCompact(const std::string& bytes, const std::string& name,
                                                 std::string& error) {
    // Tables are expanded before the field reader sees them, since it knows only plain lists: a
    // table left in place of VoxelFloors would fail with "must be a list".
    return ParseWith([&] { return LevelCompact::Expand(nlohmann::json::from_cbor(bytes)); }, name, "compact level", error);
}

std::optional<LevelData> LevelFile::Load(const std::filesystem::path& file, std::string& error) {
    auto text = AssetJson::ReadText(file, error);
    if (!text) return std::nullopt;
    // The extension alone chooses the decoder; the contents are not examined.
    if (file.extension() == kCompactExtension) return ParseCompact(*text, file.string(), error);
    return Parse(*text, file.string(), error);
}

std::filesystem::path LevelFile::Resolve(const std::filesystem::path& folder, const std::string& name) {
    std::error_code ec;
    const std::filesystem::path file = folder / name;
    // With an error_code, a lookup that fails counts as absent instead of throwing.
    if (std::filesystem::exists(file, ec)) return file;
    std::filesystem::path compact = file;
    compact.replace_extension(kCompactExtension);
    // For level1.json this is level1.cbor when that exists. If neither does, the JSON path is
    // returned, so a later load reports the name that was asked for.
    return std::filesystem::exists(compact, ec) ? compact : file;
}
