// A stepped pyramid of banded sandstone with a grand stair up the front and a gilded shrine on top.
#include "tools/models/buildings.h"
#include "tools/models/shapes.h"

namespace models {

// Builds two-layer steps that shrink by one cell per side, lays the stair over their front and
// sets the shrine on the platform at z 40. The stair comes after the steps and glyphs because it
// covers those in its way.
vox::File Pyramid() {
    Colours k;
    const Colour sand = k.Add(0xd9b77a), sandDark = k.Add(0xc29a5b), stair = k.Add(0xeedcb0), shrine = k.Add(0xb8864b),
                 gold = k.Add(0xf2c94c), door = k.Add(0x4a3520), glyph = k.Add(0x3f7f8c);
    Canvas c(45, 45, 48);
    const int mid = 22, steps = 20;
    for (int s = 0; s < steps; ++s) {
        const int h = 22 - s, z = 2 * s;
        const Colour band = s % 2 ? sandDark : sand;
        for (int t = 0; t < 2; ++t) {
            c.Walls(mid - h, mid - h, z + t, mid + h, mid + h, z + t, band);
            // Three nested rings make each step's shell three cells thick, so the next step, one
            // cell further in, rests on filled cells.
            c.Walls(mid - h + 1, mid - h + 1, z + t, mid + h - 1, mid + h - 1, z + t, band);
            c.Walls(mid - h + 2, mid - h + 2, z + t, mid + h - 2, mid + h - 2, z + t, band);
        }
        if (s % 4 == 1)
            for (int x = mid - h + 3; x <= mid + h - 3; x += 4) c.Paint(x, mid - h, z + 1, glyph);
    }
    for (int z = 0; z < 2 * steps; ++z) {
        // Step s has its front at y = s and its base at z = 2s, so z / 2 keeps the stair level
        // with the step faces.
        const int y = z / 2;
        c.Box(mid - 3, y, z, mid + 3, y + 2, z, stair);
    }
    c.Box(mid - 3, mid - 3, 40, mid + 3, mid + 3, 40, sand);
    c.Walls(mid - 2, mid - 2, 41, mid + 2, mid + 2, 44, shrine);
    c.Box(mid - 1, mid - 2, 41, mid + 1, mid - 2, 43, door);
    c.Box(mid - 3, mid - 3, 45, mid + 3, mid + 3, 45, gold);
    c.Box(mid - 1, mid - 1, 46, mid + 1, mid + 1, 46, gold);
    c.Set(mid, mid, 47, gold);
    return OneModel(c, k);
}

}  // namespace models
