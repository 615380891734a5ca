// A water tower: braced steel legs, a banded tank with a catwalk, and a cone roof.
#include "tools/models/buildings.h"
#include "tools/models/shapes.h"

namespace models {

// Sets four braced legs on pads, then a catwalk, tank and cone roof round the centre (10, 10). The
// legs end at z 18, just under the catwalk at 19.
vox::File WaterTower() {
    Colours k;
    const Colour leg = k.Add(0x9a4f36), brace = k.Add(0x6e3a2a), tank = k.Add(0x72b3c2), band = k.Add(0xf2f2ee),
                 roof = k.Add(0x3f6b78), walk = k.Add(0x8d9399), pad = k.Add(0x9e9a92), ladder = k.Add(0xd9a441);
    Canvas c(20, 20, 38);
    for (int x : {3, 15})
        for (int y : {3, 15}) {
            c.Box(x, y, 0, x + 1, y + 1, 0, pad);
            c.Box(x, y, 1, x + 1, y + 1, 18, leg);
        }
    // Two levels of braces, z 2 to 9 and 10 to 17, run on the legs' outer faces at 3 and 16.
    for (int z0 : {2, 10}) {
        Line(c, 4, 3, z0, 15, 3, z0 + 7, brace);
        Line(c, 4, 16, z0, 15, 16, z0 + 7, brace);
        Line(c, 3, 4, z0 + 7, 3, 15, z0, brace);
        Line(c, 16, 4, z0 + 7, 16, 15, z0, brace);
    }
    for (int z = 1; z <= 18; z += 2) c.Set(9, 2, z, ladder);
    c.Ring(10, 10, 19, 9.5, 0, walk);
    c.Ring(10, 10, 20, 9.5, 1, walk);
    Tube(c, 10, 10, 20, 30, 8, 8, 1, [&](int z) { return z == 24 || z == 25 ? band : tank; });
    // The cone starts slightly wider than the tank, 8.6 against 8, to form an eave.
    Tube(c, 10, 10, 31, 37, 8.6, 1.2, 1.5, [&](int) { return roof; });
    return OneModel(c, k);
}

}  // namespace models
