// A rocket on its launch pad, as two models placed by the scene graph: the pad with its gantry, and
// the rocket with boosters, so an artist can move one without the other.
#include "tools/models/buildings.h"
#include "tools/models/shapes.h"

namespace models {

namespace {

struct RocketColours {
    Colour concrete, stripe, steel, arm, body, band, nose, window, booster, flame;
};

Canvas Pad(const RocketColours& k) {
    Canvas c(40, 40, 104);
    c.Box(0, 0, 0, 39, 39, 0, k.concrete);
    c.Walls(0, 0, 1, 39, 39, 1, k.stripe);
    c.Walls(14, 14, 1, 25, 25, 1, k.stripe);
    // The gantry: a braced lattice tower behind the rocket, with swing arms.
    for (int x : {17, 22})
        for (int y : {32, 37}) c.Box(x, y, 1, x, y, 102, k.steel);
    for (int z = 2; z < 100; z += 6) {
        Line(c, 17, 32, z, 17, 37, z + 5, k.steel);
        Line(c, 22, 32, z, 22, 37, z + 5, k.steel);
        Line(c, 17, 32, z + 5, 22, 32, z, k.steel);
        Line(c, 17, 37, z + 5, 22, 37, z, k.steel);
    }
    for (int z : {40, 70, 95}) c.Box(19, 28, z, 20, 31, z, k.arm);
    c.Box(16, 31, 103, 23, 38, 103, k.arm);
    return c;
}

Canvas Rocket(const RocketColours& k) {
    Canvas c(30, 30, 101);
    const double mid = 15;
    Tube(c, mid, mid, 0, 3, 4, 6, 0, [&](int) { return k.flame; });
    Tube(c, mid, mid, 4, 78, 8, 8, 1, [&](int z) { return z % 25 < 2 ? k.band : k.body; });
    Tube(c, mid, mid, 79, 100, 8, 0.8, 1.2, [&](int z) { return z > 95 ? k.band : k.nose; });
    for (int z : {60, 66, 72}) c.Box(14, 7, z, 15, 7, z + 2, k.window);
    for (double bx : {3.5, 26.5}) {
        Tube(c, bx, mid, 2, 40, 3.5, 3.5, 1, [&](int z) { return z < 6 ? k.band : k.booster; });
        Tube(c, bx, mid, 41, 46, 3.5, 0.6, 0, [&](int) { return k.nose; });
    }
    for (int i = 0; i < 8; ++i) {
        c.Box(14, 0 + i, 4, 15, 0 + i, 12 - i, k.band);
        c.Box(14, 29 - i, 4, 15, 29 - i, 12 - i, k.band);
    }
    return c;
}

}  // namespace

vox::File RocketOnPad() {
    Colours colours;
    const RocketColours k{colours.Add(0xb4b2ad), colours.Add(0xf2c230), colours.Add(0xc23b2f), colours.Add(0x5a5f66),
                          colours.Add(0xf4f4f1), colours.Add(0x1f2a44), colours.Add(0xd8dde3), colours.Add(0x59b6e6),
                          colours.Add(0xe8e6e0), colours.Add(0xff8a2a)};
    vox::File file;
    file.models.push_back(Pad(k).ToModel());
    file.models.push_back(Rocket(k).ToModel());
    // Centres in file cells: the pad's base at z 0, the rocket standing on the pad's centre.
    file.placements.push_back({0, {glm::imat3x3(1), {0, 0, 52}}});
    file.placements.push_back({1, {glm::imat3x3(1), {0, 0, 51}}});
    file.palette = colours.ToPalette();
    file.hasPalette = true;
    file.hasSceneGraph = true;
    return file;
}

}  // namespace models
