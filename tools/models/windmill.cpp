// A tower windmill: stone foot, tapered white tower with a balcony, a turned cap and four lattice sails.
#include "tools/models/buildings.h"
#include "tools/models/shapes.h"

namespace models {

namespace {

// One sail along (dx, dz) from the hub: a spar with a lattice frame of cloth beside it.
void Sail(Canvas& c, int hx, int y, int hz, int dx, int dz, Colour spar, Colour cloth) {
    for (int i = 2; i <= 15; ++i) {
        const int x = hx + dx * i, z = hz + dz * i;
        c.Set(x, y, z, spar);
        for (int w = 1; w <= 3; ++w) {
            // The cloth sits on the side the sail turns toward.
            const int sx = x + (dz != 0 ? dz * w : 0), sz = z + (dx != 0 ? -dx * w : 0);
            c.Set(sx, y, sz, (i % 3 == 0 || w == 3) ? spar : cloth);
        }
    }
}

}  // namespace

vox::File Windmill() {
    Colours k;
    const Colour stone = k.Add(0x8c857b), tower = k.Add(0xf1ede4), band = k.Add(0x3f6e8c), wood = k.Add(0x7a5230),
                 cap = k.Add(0x2e4a5e), spar = k.Add(0x5b3a22), cloth = k.Add(0xf5e9cf), door = k.Add(0x5e3b1e),
                 window = k.Add(0x8fcbe6);
    Canvas c(40, 24, 50);
    const double cx = 20, cy = 13;
    Tube(c, cx, cy, 0, 3, 10, 9.6, 2, [&](int) { return stone; });
    Tube(c, cx, cy, 4, 30, 9.2, 6.2, 1, [&](int z) { return z % 9 == 0 ? band : tower; });
    c.Ring(cx, cy, 12, 11.5, 0, wood);
    c.Ring(cx, cy, 13, 11.5, 1, wood);
    c.Box(19, 3, 1, 20, 4, 3, door);
    for (int z : {8, 17, 24}) PaintFront(c, 22, 23, z, z + 1, window);
    Tube(c, cx, cy, 31, 36, 7.2, 2.5, 0, [&](int) { return cap; });
    c.Box(19, 3, 29, 20, 6, 30, wood);
    const int hubX = 20, hubY = 3, hubZ = 29;
    Sail(c, hubX, hubY, hubZ, 1, 0, spar, cloth);
    Sail(c, hubX, hubY, hubZ, -1, 0, spar, cloth);
    Sail(c, hubX, hubY, hubZ, 0, 1, spar, cloth);
    Sail(c, hubX, hubY, hubZ, 0, -1, spar, cloth);
    return OneModel(c, k);
}

}  // namespace models
