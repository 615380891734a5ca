// A skyscraper: a stone podium, a glass shaft with silver mullions and dark floor bands, two setbacks,
// a lit crown and a spire.
#include "tools/models/buildings.h"
#include "tools/models/shapes.h"

namespace models {

namespace {

struct TowerColours {
    Colour glass, glassLight, mullion, band, stone, crown, light, spire;
};

// One storey is four layers: a dark band, then three of glass between mullions every third cell.
void Shaft(Canvas& c, int mid, int half, int z0, int z1, const TowerColours& k) {
    for (int z = z0; z <= z1; ++z) {
        c.Walls(mid - half, mid - half, z, mid + half, mid + half, z, (z - z0) % 4 == 0 ? k.band : k.glass);
        if ((z - z0) % 4 == 0) continue;
        for (int i = -half; i <= half; ++i) {
            const bool mullion = (i + half) % 3 == 0;
            const Colour side = mullion ? k.mullion : ((z / 4 + i) % 7 == 0 ? k.glassLight : k.glass);
            c.Paint(mid + i, mid - half, z, side);
            c.Paint(mid + i, mid + half, z, side);
            c.Paint(mid - half, mid + i, z, side);
            c.Paint(mid + half, mid + i, z, side);
        }
    }
    // The roof of each step, so the setback reads as a terrace.
    c.Box(mid - half, mid - half, z1 + 1, mid + half, mid + half, z1 + 1, k.stone);
}

}  // namespace

vox::File Skyscraper() {
    Colours colours;
    const TowerColours k{colours.Add(0x3e7cb1), colours.Add(0x8cc4e8), colours.Add(0xd4dade), colours.Add(0x24303d),
                         colours.Add(0xc8c2b4), colours.Add(0xe8ecef), colours.Add(0xffe08a), colours.Add(0x9aa3ab)};
    Canvas c(33, 33, 232);
    const int mid = 16;
    c.Walls(0, 0, 0, 32, 32, 9, k.stone);
    c.Box(12, 0, 0, 20, 0, 6, k.glassLight);
    c.Box(0, 0, 10, 32, 32, 10, k.stone);
    Shaft(c, mid, 12, 11, 118, k);
    Shaft(c, mid, 10, 120, 166, k);
    Shaft(c, mid, 7, 168, 198, k);
    for (int z = 200; z <= 210; ++z) c.Walls(mid - 5, mid - 5, z, mid + 5, mid + 5, z, z % 2 ? k.crown : k.light);
    const int top = Spire(c, mid, mid, 4, 211, 2, k.crown);
    c.Box(mid, mid, top + 1, mid, mid, 231, k.spire);
    return OneModel(c, colours);
}

}  // namespace models
