// A castle keep: square stone keep with battlements, four round corner towers with cone roofs, a gate.
#include "tools/models/buildings.h"
#include "tools/models/shapes.h"

namespace models {

// Draws the keep from the ground up: a base, banded walls closed by a slab, battlements, then
// openings, corner towers and a flagpole. Later shapes overwrite earlier ones, so the slits and
// gate must come after the walls they replace.
vox::File CastleKeep() {
    Colours k;
    const Colour stone = k.Add(0x9d9a92), dark = k.Add(0x6f6c66), roof = k.Add(0x3b4f8c), slit = k.Add(0x26272b),
                 gate = k.Add(0x5c3b20), iron = k.Add(0x3a3a3a), flag = k.Add(0xd63b30), moss = k.Add(0x6b8c4a),
                 gold = k.Add(0xe3b341);
    Canvas c(32, 32, 46);
    c.Box(2, 2, 0, 29, 29, 0, moss);
    c.Walls(5, 5, 1, 26, 26, 24, stone);
    c.Walls(6, 6, 1, 25, 25, 3, dark);
    for (int z = 6; z <= 24; z += 6) c.Walls(5, 5, z, 26, 26, z, dark);
    c.Box(6, 6, 24, 25, 25, 24, dark);
    Battlements(c, 5, 5, 26, 26, 25, stone);
    // The slits stand at 9, 13, 17 and 21 along each wall; the keep is square, so x serves as y on
    // the sides. Starting at z 9, 15 and 21 and three cells high, they miss the dark bands at 12,
    // 18 and 24.
    for (int x = 9; x <= 22; x += 4)
        for (int z = 9; z <= 21; z += 6) {
            c.Box(x, 5, z, x, 5, z + 2, slit);
            c.Box(x, 26, z, x, 26, z + 2, slit);
            c.Box(5, x, z, 5, x, z + 2, slit);
            c.Box(26, x, z, 26, x, z + 2, slit);
        }
    c.Box(13, 5, 1, 18, 5, 7, gate);
    for (int x = 13; x <= 18; x += 2) c.Box(x, 4, 1, x, 4, 7, iron);
    c.Box(13, 4, 8, 18, 4, 8, dark);
    for (double t : {5.5, 26.5})
        for (double u : {5.5, 26.5}) {
            // The same step of six lines the tower bands up with those on the walls.
            Tube(c, t, u, 1, 30, 4.2, 4.2, 1, [&](int z) { return z % 6 == 0 ? dark : stone; });
            Tube(c, t, u, 31, 39, 5, 0.8, 0, [&](int) { return roof; });
        }
    c.Box(16, 16, 25, 16, 16, 44, iron);
    c.Box(17, 16, 40, 21, 16, 43, flag);
    c.Set(16, 16, 45, gold);
    return OneModel(c, k);
}

}  // namespace models
