// A striped lighthouse on its rock, with a gallery, a glass lantern, a red dome and a keeper's cottage.
#include "tools/models/buildings.h"
#include "tools/models/shapes.h"

namespace models {

// Stacks the rock, tapered tower, gallery, lantern and dome round one shared centre, then adds the
// cottage beside them. Each part starts at a fixed height fitted to the one below.
vox::File Lighthouse() {
    Colours k;
    const Colour rock = k.Add(0x6f6a64), moss = k.Add(0x5f8a4a), white = k.Add(0xf7f5ef), red = k.Add(0xc9302c),
                 rail = k.Add(0x2f3338), glass = k.Add(0xfff2a8), dome = k.Add(0xa82622), window = k.Add(0x3d5a73),
                 cottage = k.Add(0xe9dcc0), roof = k.Add(0x44607a);
    Canvas c(34, 22, 48);
    const double cx = 11, cy = 11;
    c.Ring(cx, cy, 0, 10.5, 0, rock);
    c.Ring(cx, cy, 1, 9.5, 2, moss);
    // Stripes change at multiples of six: z 6 to 11 is red, 12 to 17 white.
    Tube(c, cx, cy, 1, 36, 7.5, 4.8, 1, [&](int z) { return (z / 6) % 2 == 0 ? white : red; });
    // The wall moves back as the tower narrows, so the front cell is searched for at each height.
    for (int z = 6; z <= 30; z += 8) PaintFront(c, 10, 11, z, z + 1, window);
    c.Ring(cx, cy, 37, 7, 0, rail);
    c.Ring(cx, cy, 38, 7, 1, rail);
    Tube(c, cx, cy, 38, 42, 3.6, 3.6, 1, [&](int) { return glass; });
    for (int z = 38; z <= 42; ++z)
        for (int i = 0; i < 4; ++i) c.Set(i % 2 ? 8 : 14, i / 2 ? 8 : 14, z, rail);
    Tube(c, cx, cy, 43, 46, 4.2, 1.2, 0, [&](int) { return dome; });
    c.Set(11, 11, 47, rail);
    c.Walls(22, 6, 0, 31, 14, 5, cottage);
    c.Box(26, 6, 1, 27, 6, 3, roof);
    c.Box(23, 6, 2, 24, 6, 3, window);
    c.Box(29, 6, 2, 30, 6, 3, window);
    // The roof overhangs the walls by one cell, which puts its inset gable fill right above the
    // walls at x 22 and 31.
    GableRoof(c, 21, 32, 5, 15, 6, roof, cottage);
    return OneModel(c, k);
}

}  // namespace models
