// Voxel grid drawing: boxes, walls, rings and discs.
#include "tools/models/canvas.h"

#include <cmath>
#include <stdexcept>

namespace models {

// Keeps a dense grid of palette indices and turns it into a list of filled voxels. The shapes all
// write through Set, which drops cells off the grid, so they may cross its edges and a later shape
// overwrites an earlier one. ToModel collects the filled cells through ForEach, while Colours
// hands out the indices used in drawing and later writes the matching palette entries.
Canvas::Canvas(int sx, int sy, int sz) : sx_(sx), sy_(sy), sz_(sz) {
    // ToModel stores each coordinate in one byte, and an edge of 256 ends at cell 255, the largest
    // that fits.
    if (sx < 1 || sy < 1 || sz < 1 || sx > vox::kMaxModelSize || sy > vox::kMaxModelSize || sz > vox::kMaxModelSize) {
        throw std::invalid_argument("canvas edges must lie in 1..256");
    }
    cells_.assign(static_cast<size_t>(sx) * static_cast<size_t>(sy) * static_cast<size_t>(sz), 0);
}

void Canvas::Set(int x, int y, int z, Colour c) {
    // Cells run along x, then y, then z: in a 10 x 10 x 10 grid, (1, 2, 3) is at (3 * 10 + 2) * 10
    // + 1 = 321.
    if (Inside(x, y, z)) cells_[(static_cast<size_t>(z) * sy_ + y) * sx_ + x] = c;
}

Colour Canvas::Get(int x, int y, int z) const {
    return Inside(x, y, z) ? cells_[(static_cast<size_t>(z) * sy_ + y) * sx_ + x] : 0;
}

void Canvas::Paint(int x, int y, int z, Colour c) {
    if (Get(x, y, z) != 0) Set(x, y, z, c);
}

void Canvas::Box(int x0, int y0, int z0, int x1, int y1, int z1, Colour c) {
    for (int z = z0; z <= z1; ++z)
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) Set(x, y, z, c);
}

void Canvas::Walls(int x0, int y0, int z0, int x1, int y1, int z1, Colour c) {
    Box(x0, y0, z0, x1, y0, z1, c);
    Box(x0, y1, z0, x1, y1, z1, c);
    Box(x0, y0, z0, x0, y1, z1, c);
    Box(x1, y0, z0, x1, y1, z1, c);
}

void Canvas::Ring(double cx, double cy, int z, double r, double t, Colour c) {
    // One range serves both axes, so unequal centres visit extra cells that the distance test
    // rejects.
    const int lo = static_cast<int>(std::floor(std::min(cx, cy) - r - 1));
    const int hi = static_cast<int>(std::ceil(std::max(cx, cy) + r + 1));
    for (int y = lo; y <= hi; ++y) {
        for (int x = lo; x <= hi; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            // With centre (10, 10), r 9.5 and t 1, cell (18, 10) is about 8.51 away and is set;
            // (17, 10) at 7.52 and (19, 10) at 9.51 are not.
            if (d <= r && (t <= 0.0 || d > r - t)) Set(x, y, z, c);
        }
    }
}

void Canvas::ForEach(const std::function<void(int, int, int, Colour)>& f) const {
    for (int z = 0; z < sz_; ++z)
        for (int y = 0; y < sy_; ++y)
            for (int x = 0; x < sx_; ++x)
                if (Colour c = Get(x, y, z)) f(x, y, z, c);
}

size_t Canvas::Count() const {
    size_t n = 0;
    for (Colour c : cells_) n += c != 0;
    return n;
}

vox::Model Canvas::ToModel() const {
    vox::Model model;
    model.size = {sx_, sy_, sz_};
    ForEach([&](int x, int y, int z, Colour c) {
        model.voxels.push_back({static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(z), c});
    });
    return model;
}

Colour Colours::Add(uint32_t rgb) {
    if (rgb_.size() >= 255) throw std::invalid_argument("a palette holds at most 255 colours");
    rgb_.push_back(rgb);
    // The size after the push is the index, so the first colour gets 1 and 0 stays free to mean
    // empty.
    return static_cast<Colour>(rgb_.size());
}

vox::Palette Colours::ToPalette() const {
    vox::Palette palette{};
    for (size_t i = 0; i < rgb_.size(); ++i) {
        const uint32_t v = rgb_[i];
        // The top byte of the 24-bit value is red: 0x9d9a92 becomes 157, 154, 146.
        palette[i + 1] = {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v), 255};
    }
    // The rest stay a soft grey, so a painter who adds colours in the editor starts from something.
    for (size_t i = rgb_.size() + 1; i < palette.size(); ++i) palette[i] = {200, 200, 200, 255};
    return palette;
}

}  // namespace models
