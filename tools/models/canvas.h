// A voxel grid in file axes (x right, y back from the front face, z up) with the shapes buildings use.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/vox/vox_file.h"

namespace models {

// A colour index in the model's palette; 0 leaves or makes a cell empty.
using Colour = uint8_t;

class Canvas {
public:
    Canvas(int sx, int sy, int sz);

    int SizeX() const { return sx_; }
    int SizeY() const { return sy_; }
    int SizeZ() const { return sz_; }
    bool Inside(int x, int y, int z) const { return x >= 0 && y >= 0 && z >= 0 && x < sx_ && y < sy_ && z < sz_; }
    // Cells outside the grid are ignored, so shapes may be drawn partly off it.
    void Set(int x, int y, int z, Colour c);
    Colour Get(int x, int y, int z) const;
    // Recolours only cells that are filled.
    void Paint(int x, int y, int z, Colour c);

    // Inclusive boxes.
    void Box(int x0, int y0, int z0, int x1, int y1, int z1, Colour c);
    // The four walls of a box, one cell thick, without top or bottom.
    void Walls(int x0, int y0, int z0, int x1, int y1, int z1, Colour c);
    // A ring (outer radius r, thickness t) or a disc (t = 0) round a centre that may fall between cells.
    void Ring(double cx, double cy, int z, double r, double t, Colour c);
    // Calls f for every filled cell.
    void ForEach(const std::function<void(int, int, int, Colour)>& f) const;
    size_t Count() const;

    // One model holding every filled cell.
    vox::Model ToModel() const;

private:
    int sx_, sy_, sz_;
    std::vector<Colour> cells_;
};

// A model's named colours, given palette indices 1, 2, ... in the order they are added.
class Colours {
public:
    Colour Add(uint32_t rgb);
    vox::Palette ToPalette() const;

private:
    std::vector<uint32_t> rgb_;
};

}  // namespace models
