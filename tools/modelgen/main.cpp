// modelgen: writes the shipped buildings as .vox models an artist can open and change.
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "tools/models/bonus_models.h"
#include "tools/models/buildings.h"
#include "tools/vox/vox_writer.h"

namespace {

bool Write(const models::Building& building, const std::filesystem::path& folder) {
    const vox::File file = building.make();
    size_t voxels = 0;
    // A file may hold several models, so the count reported below is the sum over them.
    for (const vox::Model& m : file.models) voxels += m.voxels.size();
    const std::filesystem::path path = folder / (building.name + ".vox");
    std::string error;
    if (!vox::Writer::Save(file, path, error)) {
        std::cerr << "modelgen: " << error << "\n";
        return false;
    }
    std::cerr << "modelgen: " << path.string() << ": " << voxels << " voxels\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"modelgen: writes the shipped buildings, and the bonus models under bonus/, as MagicaVoxel .vox models"};
    std::string folder;
    std::string only;
    app.add_option("-o,--output", folder, "the folder to write into")->required();
    app.add_option("--only", only, "write just this building or bonus model");
    // The macro returns from main itself on a parse error or a request for help, so the code below
    // sees only a complete command line.
    CLI11_PARSE(app, argc, argv);
    // Without --only there is no name to miss, so the check after the loops passes.
    bool found = only.empty();
    const std::filesystem::path root(folder);
    const std::pair<const std::vector<models::Building>*, std::filesystem::path> lists[] = {
        {&models::Buildings(), root}, {&models::BonusModels(), root / "bonus"}};
    for (const auto& [list, into] : lists) {
        // Both folders are made even when --only picks a model from one list. Folders already
        // there are left as they are.
        std::filesystem::create_directories(into);
        for (const models::Building& building : *list) {
            // The search goes on after a match, so a name present in both lists would be written
            // to both folders.
            if (!only.empty() && building.name != only) continue;
            found = true;
            // The first failed save ends the run; models written before it stay on disk.
            if (!Write(building, into)) return 1;
        }
    }
    if (!found) {
        std::cerr << "modelgen: --only: no building is called '" << only << "'\n";
        return 2;
    }
    return 0;
}
