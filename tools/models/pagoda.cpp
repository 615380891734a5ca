// A five-tier pagoda on a stone terrace: red columns, paper walls, green roofs with raised corners.
#include "tools/models/buildings.h"
#include "tools/models/shapes.h"

namespace models {

namespace {

// Stacks shrinking square tiers, each a storey under a two-layer roof, and ends with a spire.
// Pagoda keeps the running height and raises it by the storey height plus two after each Tier
// call, so a change to the roof's layers in Tier must be matched there.
constexpr int kTiers = 5;
constexpr int kStoreyHeight = 5;

void Tier(Canvas& c, int mid, int half, int z0, const Colour (&k)[5]) {
    const auto [column, wall, roof, tip, window] = std::tuple{k[0], k[1], k[2], k[3], k[4]};
    c.Walls(mid - half, mid - half, z0, mid + half, mid + half, z0 + kStoreyHeight - 1, wall);
    // Columns repeat every third cell from the low corner: half 9 gives offsets -9 to 9, half 8
    // gives -8 to 7.
    for (int i = -half; i <= half; i += 3)
        for (int z = z0; z < z0 + kStoreyHeight; ++z) {
            c.Set(mid + i, mid - half, z, column);
            c.Set(mid + i, mid + half, z, column);
            c.Set(mid - half, mid + i, z, column);
            c.Set(mid + half, mid + i, z, column);
        }
    c.Box(mid - 1, mid - half, z0 + 1, mid + 1, mid - half, z0 + 3, window);
    const int eave = half + 3, zr = z0 + kStoreyHeight;
    c.Box(mid - eave, mid - eave, zr, mid + eave, mid + eave, zr, roof);
    c.Box(mid - eave + 2, mid - eave + 2, zr + 1, mid + eave - 2, mid + eave - 2, zr + 1, roof);
    // The upper slab is two cells smaller on each side, so the tips stand alone above the eave's
    // corners.
    for (int sx : {-1, 1})
        for (int sy : {-1, 1}) c.Set(mid + sx * eave, mid + sy * eave, zr + 1, tip);
}

}  // namespace

vox::File Pagoda() {
    Colours k;
    const Colour terrace = k.Add(0xa39e93), step = k.Add(0xc2bdb1), column = k.Add(0xb8322a), wall = k.Add(0xf4ead2),
                 roof = k.Add(0x2f7d5b), tip = k.Add(0xe0b640), window = k.Add(0x6b4a2e), spire = k.Add(0xd8a93a);
    // Tier reads these by position, so the order must match its binding.
    const Colour palette[5] = {column, wall, roof, tip, window};
    Canvas c(31, 31, 48);
    const int mid = 15;
    c.Box(1, 1, 0, 29, 29, 0, terrace);
    c.Box(3, 3, 1, 27, 27, 1, step);
    c.Box(12, 0, 0, 18, 0, 0, step);
    int z = 2;
    for (int t = 0; t < kTiers; ++t) {
        // The half sizes come out as 9, 8, 7, 5 and 4; the extra one comes off from the fourth
        // tier on.
        Tier(c, mid, 9 - t * 1 - (t > 2 ? 1 : 0), z, palette);
        z += kStoreyHeight + 2;
    }
    for (int i = 0; i < 10; ++i) {
        c.Set(mid, mid, z + i, spire);
        // The half offset centres the disc on the spire's cell, and radius 1.6 takes in the
        // diagonals at 1.41, giving a 3 x 3 plate.
        if (i % 3 == 1) c.Ring(mid + 0.5, mid + 0.5, z + i, 1.6, 0, tip);
    }
    return OneModel(c, k);
}

}  // namespace models
