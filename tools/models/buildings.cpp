// The catalogue of shipped buildings.
#include "tools/models/buildings.h"

namespace models {

// Pairs each building's name with the function that draws it, in one list built on the first call
// and shared afterwards, and packs a finished canvas with its colours into a file.
const std::vector<Building>& Buildings() {
    static const std::vector<Building> all = {
        {"small_house", SmallHouse}, {"water_tower", WaterTower}, {"barn", Barn},
        {"lighthouse", Lighthouse},  {"windmill", Windmill},      {"pagoda", Pagoda},
        {"castle_keep", CastleKeep}, {"clock_tower", ClockTower}, {"rocket", RocketOnPad},
        {"pyramid", Pyramid},        {"cathedral", CathedralFront}, {"skyscraper", Skyscraper}};
    return all;
}

vox::File OneModel(const Canvas& canvas, const Colours& colours) {
    vox::File file;
    // Cells hold only indices, so the canvas must have been drawn with this same set of colours.
    file.models.push_back(canvas.ToModel());
    file.palette = colours.ToPalette();
    file.hasPalette = true;
    return file;
}

}  // namespace models
