// A cathedral front: twin towers with spires, a gabled nave, three arched portals and a rose window.
#include "tools/models/buildings.h"
#include "tools/models/shapes.h"

namespace models {

namespace {

// Builds the front out of two identical towers joined by a nave, then cuts portals and a rose
// window into the plane y = 0. One set of palette indices, held in this struct, is passed to the
// helpers. The openings overwrite wall cells, so they must be drawn after the walls and the gable.
struct CathedralColours {
    Colour stone, trim, roof, spire, door, glass, rose, gold, shadow;
};

// A pointed arch opening in the front wall (y = 0), filled with `fill`.
void Arch(Canvas& c, int cx, int half, int height, Colour fill, Colour frame) {
    for (int z = 1; z <= height + half; ++z) {
        // Above the straight part each row loses a cell per side: with half 3 and height 12, rows
        // 1 to 12 are seven cells wide and row 15 is one.
        const int w = z <= height ? half : half - (z - height);
        if (w < 0) break;
        c.Box(cx - w, 0, z, cx + w, 0, z, fill);
        c.Set(cx - w - 1, 0, z, frame);
        c.Set(cx + w + 1, 0, z, frame);
    }
}

void Tower(Canvas& c, int x0, const CathedralColours& k) {
    c.Walls(x0, 0, 0, x0 + 13, 13, 70, k.stone);
    for (int z = 18; z <= 70; z += 18) c.Walls(x0, 0, z, x0 + 13, 13, z, k.trim);
    for (int z : {28, 46}) c.Box(x0 + 5, 0, z, x0 + 8, 0, z + 10, k.glass);
    c.Box(x0 + 5, 0, 60, x0 + 8, 0, 68, k.shadow);
    Battlements(c, x0, 0, x0 + 13, 13, 71, k.trim);
    // Seven ring sizes of three layers each fill z 72 to 92, so the gold finial takes 93 to 95.
    const int top = Spire(c, x0 + 7, 7, 6, 72, 3, k.spire);
    c.Box(x0 + 7, 7, top + 1, x0 + 7, 7, top + 3, k.gold);
}

}  // namespace

vox::File CathedralFront() {
    Colours colours;
    // The values fill the struct's fields by position, so their order must match its declaration.
    const CathedralColours k{colours.Add(0xd8d0bf), colours.Add(0xb9ae98), colours.Add(0x5d6670), colours.Add(0x4f6d7a),
                             colours.Add(0x6a3f24), colours.Add(0x4a78b5), colours.Add(0xc0392b), colours.Add(0xe8c04a),
                             colours.Add(0x3a3a40)};
    Canvas c(62, 24, 98);
    Tower(c, 0, k);
    Tower(c, 48, k);
    c.Walls(13, 0, 0, 48, 23, 44, k.stone);
    c.Box(13, 1, 44, 48, 23, 44, k.trim);
    // The width, not the height limit, ends this loop: it turns negative at i 19, so the last row
    // drawn is z 63.
    for (int i = 0; 45 + i <= 65; ++i) {
        const int w = 18 - i;
        if (w < 0) break;
        c.Box(31 - w, 0, 45 + i, 30 + w, 0, 45 + i, k.stone);
        c.Box(31 - w, 1, 45 + i, 31 - w, 23, 45 + i, k.roof);
        c.Box(30 + w, 1, 45 + i, 30 + w, 23, 45 + i, k.roof);
    }
    Arch(c, 30, 3, 12, k.door, k.trim);
    Arch(c, 19, 2, 8, k.door, k.trim);
    Arch(c, 42, 2, 8, k.door, k.trim);
    for (int a = -9; a <= 9; ++a)
        for (int b = -9; b <= 9; ++b) {
            // The half cell puts the window's centre between columns 29 and 30.
            const double d = std::hypot(a + 0.5, b);
            if (d > 9) continue;
            const bool spoke = (a == 0 || b == 0 || a == b || a == -b) && d > 2;
            // The rim is tested first, so spokes stop at distance 8. Between them, whole distances
            // 0, 3 and 6 give rose and the others glass.
            c.Set(30 + a, 0, 30 + b, d > 8 ? k.trim : spoke ? k.gold : (static_cast<int>(d) % 3 == 0 ? k.rose : k.glass));
        }
    for (int x = 14; x <= 47; x += 3) c.Box(x, 0, 42, x, 0, 43, k.shadow);
    return OneModel(c, colours);
}

}  // namespace models
