// The shipped buildings, each drawn in code and saved as a .vox model.
#pragma once

#include <string>
#include <vector>

#include "tools/models/canvas.h"
#include "tools/vox/vox_file.h"

namespace models {

struct Building {
    std::string name;
    vox::File (*make)();
};

// In order of size, smallest first.
const std::vector<Building>& Buildings();

// A file holding one canvas as its only model.
vox::File OneModel(const Canvas& canvas, const Colours& colours);

vox::File SmallHouse();
vox::File Barn();
vox::File WaterTower();
vox::File Lighthouse();
vox::File Windmill();
vox::File Pagoda();
vox::File CastleKeep();
vox::File ClockTower();
vox::File Pyramid();
vox::File RocketOnPad();
vox::File CathedralFront();
vox::File Skyscraper();

}  // namespace models
