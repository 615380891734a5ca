// Every field of LevelData in its order; the run-time members of voxel floors are not written.
#include "tools/level_builder/level_writer.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

namespace levelgen {

namespace {

using nlohmann::json;

// Six decimals hold colours of 1/255 steps and keep float noise out of the file.
double Round(float v) { return std::round(static_cast<double>(v) * 1e6) / 1e6; }

// Components go out in x, y, z order as a bare array. The JSON library dumps a NaN or infinite
// number as null.
json Vec(const glm::vec3& v) { return json::array({Round(v.x), Round(v.y), Round(v.z)}); }
json Vec(const glm::vec4& v) { return json::array({Round(v.x), Round(v.y), Round(v.z), Round(v.w)}); }

json PlatformFloorJson(const PlatformFloor& floor) {
    json parts = json::array();
    for (const PlatformPartData& p : floor.Parts) {
        // The part type is stored as its number, so reordering the enum would change the meaning
        // of files already written.
        parts.push_back({{"PartType", static_cast<int>(p.PartType)},
                         {"Position", Vec(p.Position)},
                         {"Rotation", Vec(p.Rotation)},
                         {"Scale", Vec(p.Scale)}});
    }
    return {{"Height", Round(floor.Height)}, {"Parts", parts}};
}

json VoxelFloorJson(const VoxelFloor& floor) {
    json voxels = json::array();
    for (const HVoxel& v : floor.VoxelDatas) voxels.push_back({{"Position", Vec(v.Position)}, {"MaterialID", v.MaterialID}});
    return {{"VoxelDatas", voxels}};
}

json ClimbPathJson(const ClimbPath& path) {
    // The braces with two numbers become a JSON array, while pairs that begin with a string become
    // the members of an object.
    json out = {{"pathStartEndFloors", {path.pathStartEndFloors.x, path.pathStartEndFloors.y}},
                {"StartPosition", Vec(path.StartPosition)},
                {"EndPosition", Vec(path.EndPosition)}};
    // An empty list leaves the key out altogether.
    if (!path.TempPositions.empty()) {
        json temp = json::array();
        for (const glm::vec3& t : path.TempPositions) temp.push_back(Vec(t));
        out["TempPositions"] = temp;
    }
    return out;
}

// A list with one element per line; lists of records inside records one per line too.
std::string ListLines(const json& list, const char* inner) {
    if (list.empty()) return "[]";
    std::string out = "[\n";
    for (size_t i = 0; i < list.size(); ++i) {
        // A record that holds the inner list is split: its other members stay on the opening line
        // and the list follows, one element per line. The nested call passes null, so the
        // splitting goes one level deep.
        if (inner && list[i].contains(inner)) {
            json head = list[i];
            head.erase(inner);
            std::string text = head.dump();
            // Drops the closing brace so that the list can be appended inside the object; the
            // brace is put back after the list. A voxel floor has no other members, so its head
            // dumps as {} and leaves a lone { that must not be followed by a comma.
            text.pop_back();
            out += "  " + text + (head.empty() ? "" : ",") + "\"" + inner + "\": " + ListLines(list[i][inner], nullptr) + "}";
        } else {
            out += "  " + list[i].dump();
        }
        // JSON allows no comma after the last element.
        out += i + 1 < list.size() ? ",\n" : "\n";
    }
    return out + "]";
}

}  // namespace

// The outer object is joined by hand as text, because the library's default object sorts its keys
// and dump would lose both the field order and the line layout.
std::string LevelWriter::ToJson(const LevelData& level) {
    json floors = json::array(), colors = json::array(), voxels = json::array(), paths = json::array();
    for (const PlatformFloor& f : level.PlatformFloors) floors.push_back(PlatformFloorJson(f));
    for (const glm::vec4& c : level.Colors) colors.push_back(Vec(c));
    for (const VoxelFloor& f : level.VoxelFloors) voxels.push_back(VoxelFloorJson(f));
    for (const ClimbPath& p : level.ClimbPaths) paths.push_back(ClimbPathJson(p));
    // An array of pairs keeps the order written here.
    const std::pair<const char*, json> tail[] = {
        {"GroundColor", Vec(level.GroundColor)},
        {"SkyColor", Vec(level.SkyColor)},
        {"CamLocalPos", Vec(level.CamLocalPos)},
        {"Fov", Round(level.Fov)},
        {"AutoZoom", level.AutoZoom},
        {"EndPos", Vec(level.EndPos)},
        {"LevelEndCamLocalPos", Vec(level.LevelEndCamLocalPos)},
        {"LevelEndCamLocalRot", Vec(level.LevelEndCamLocalRot)},
        {"MinBoundLocalPos", Vec(level.MinBoundLocalPos)},
        {"MaxBoundLocalPos", Vec(level.MaxBoundLocalPos)},
        {"LineAmount", level.LineAmount},
        {"BrickDistance", Round(level.BrickDistance)},
        {"BrickAreaAmount", level.BrickAreaAmount}};
    std::string out = "{\n\"PlatformFloors\": " + ListLines(floors, "Parts") + ",\n";
    out += "\"Colors\": " + ListLines(colors, nullptr) + ",\n";
    out += "\"VoxelFloors\": " + ListLines(voxels, "VoxelDatas") + ",\n";
    // No comma at the end here, as each tail entry brings its own in front.
    out += "\"ClimbPaths\": " + ListLines(paths, nullptr);
    // Keys are not escaped, so they must be plain names.
    for (const auto& [key, value] : tail) out += ",\n\"" + std::string(key) + "\": " + value.dump();
    return out + "\n}\n";
}

bool LevelWriter::Save(const LevelData& level, const std::filesystem::path& file, std::string& error) {
    // Truncates an existing file before anything is written, so a failed save does not keep the
    // old content. Binary mode keeps the line ends the same on every platform.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << ToJson(level);
    // A file that did not open is caught here too, since output to a failed stream does nothing
    // and leaves it failed.
    if (!out) {
        error = file.string() + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace levelgen
