// modelgen: writes the shipped buildings as .vox models an artist can open and change.
#include <filesystem>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "tools/models/buildings.h"
#include "tools/vox/vox_writer.h"

int main(int argc, char** argv) {
    CLI::App app{"modelgen: writes the shipped buildings as MagicaVoxel .vox models"};
    std::string folder;
    std::string only;
    app.add_option("-o,--output", folder, "the folder to write into")->required();
    app.add_option("--only", only, "write just this building");
    CLI11_PARSE(app, argc, argv);
    std::filesystem::create_directories(folder);
    bool found = only.empty();
    for (const models::Building& building : models::Buildings()) {
        if (!only.empty() && building.name != only) continue;
        found = true;
        const vox::File file = building.make();
        size_t voxels = 0;
        for (const vox::Model& m : file.models) voxels += m.voxels.size();
        const std::filesystem::path path = std::filesystem::path(folder) / (building.name + ".vox");
        std::string error;
        if (!vox::Writer::Save(file, path, error)) {
            std::cerr << "modelgen: " << error << "\n";
            return 1;
        }
        std::cerr << "modelgen: " << path.string() << ": " << voxels << " voxels\n";
    }
    if (!found) {
        std::cerr << "modelgen: --only: no building is called '" << only << "'\n";
        return 2;
    }
    return 0;
}
