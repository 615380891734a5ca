// A red barn with white trim, a gambrel roof, big cross-braced doors and a silo beside it.
#include "tools/models/buildings.h"
#include "tools/models/shapes.h"

namespace models {

namespace {

// Inset of the roof from each side, layer by layer: steep low slopes, then a shallow top.
constexpr int kGambrel[] = {0, 0, 1, 1, 2, 4, 6};

void GambrelRoof(Canvas& c, int x0, int x1, int y0, int y1, int z0, Colour roof, Colour wall) {
    int previous = 0;
    const int layers = static_cast<int>(std::size(kGambrel));
    for (int i = 0; i < layers; ++i) {
        const int inset = kGambrel[i], z = z0 + i;
        c.Box(x0, y0 + previous, z, x1, y0 + inset, z, roof);
        c.Box(x0, y1 - inset, z, x1, y1 - previous, z, roof);
        c.Box(x0 + 1, y0 + inset + 1, z, x0 + 1, y1 - inset - 1, z, wall);
        c.Box(x1 - 1, y0 + inset + 1, z, x1 - 1, y1 - inset - 1, z, wall);
        previous = inset;
    }
    c.Box(x0, y0 + previous, z0 + layers, x1, y1 - previous, z0 + layers, roof);
}

}  // namespace

vox::File Barn() {
    Colours k;
    const Colour red = k.Add(0xb3312c), white = k.Add(0xf6f1e7), roof = k.Add(0x5a5f66), door = k.Add(0x8a2622),
                 hay = k.Add(0xe8c25a), silo = k.Add(0xc9ccd1), siloTop = k.Add(0x7d8791), base = k.Add(0x7b6f63);
    Canvas c(26, 16, 22);
    c.Box(1, 1, 0, 16, 14, 0, base);
    c.Walls(1, 1, 1, 16, 14, 7, red);
    for (int x : {1, 16})
        for (int y : {1, 14}) c.Box(x, y, 1, x, y, 7, white);
    c.Box(1, 1, 7, 16, 1, 7, white);
    c.Box(1, 14, 7, 16, 14, 7, white);
    c.Box(6, 1, 1, 11, 1, 6, door);
    c.Walls(6, 1, 1, 11, 1, 6, white);
    Line(c, 6, 1, 1, 11, 1, 6, white);
    Line(c, 11, 1, 1, 6, 1, 6, white);
    c.Box(8, 1, 10, 9, 1, 11, hay);
    GambrelRoof(c, 0, 17, 0, 15, 8, roof, red);
    Tube(c, 21.5, 8, 0, 17, 4, 4, 1, [&](int z) { return z % 5 == 4 ? siloTop : silo; });
    Tube(c, 21.5, 8, 18, 20, 4, 1.5, 0, [&](int) { return siloTop; });
    return OneModel(c, k);
}

}  // namespace models
