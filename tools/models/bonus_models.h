// The bonus round's models, drawn in code and saved as .vox models beside the buildings.
#pragma once

#include <vector>

#include "tools/models/buildings.h"

namespace models {

// In the order the rounds play them.
const std::vector<Building>& BonusModels();

vox::File Cake();
vox::File Earth();
vox::File Hamburger();
vox::File Girl();

}  // namespace models
