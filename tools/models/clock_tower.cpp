// A clock tower: brick shaft with stone ledges, a clock stage with four faces, an open belfry and a spire.
#include "tools/models/buildings.h"
#include "tools/models/shapes.h"

namespace models {

namespace {

// A clock face on the wall plane y = wall (front) or x = wall (sides), looking outward.
void Face(Canvas& c, bool alongX, int wall, int mid, int zc, Colour face, Colour rim, Colour hand) {
    for (int a = -7; a <= 7; ++a)
        for (int b = -7; b <= 7; ++b) {
            const double d = std::hypot(a, b);
            if (d > 6.5) continue;
            const Colour colour = d > 5.5 ? rim : (a == 0 && b >= 0 && b <= 4) || (b == 0 && a >= 0 && a <= 3) ? hand : face;
            if (alongX) c.Set(mid + a, wall, zc + b, colour);
            else c.Set(wall, mid + a, zc + b, colour);
        }
}

}  // namespace

vox::File ClockTower() {
    Colours k;
    const Colour brick = k.Add(0xa65a3c), stone = k.Add(0xd9d2c3), face = k.Add(0xfaf7ee), rim = k.Add(0xc9a437),
                 hand = k.Add(0x222222), roof = k.Add(0x476b5c), bell = k.Add(0xd6a53a), window = k.Add(0x4d6c85);
    Canvas c(22, 22, 96);
    const int mid = 11;
    c.Box(2, 2, 0, 19, 19, 1, stone);
    c.Walls(3, 3, 2, 18, 18, 46, brick);
    c.Walls(4, 4, 2, 17, 17, 20, brick);
    for (int z = 12; z <= 46; z += 12) c.Walls(2, 2, z, 19, 19, z, stone);
    for (int z = 16; z <= 40; z += 12) {
        c.Box(10, 3, z, 11, 3, z + 4, window);
        c.Box(10, 18, z, 11, 18, z + 4, window);
    }
    c.Walls(2, 2, 47, 19, 19, 62, stone);
    Face(c, true, 1, mid, 55, face, rim, hand);
    Face(c, true, 20, mid, 55, face, rim, hand);
    Face(c, false, 1, mid, 55, face, rim, hand);
    Face(c, false, 20, mid, 55, face, rim, hand);
    c.Box(2, 2, 63, 19, 19, 63, stone);
    for (int x : {3, 16})
        for (int y : {3, 16}) c.Box(x, y, 64, x + 2, y + 2, 72, stone);
    c.Box(9, 9, 66, 12, 12, 70, bell);
    c.Box(2, 2, 73, 19, 19, 73, stone);
    const int top = Spire(c, mid, mid, 8, 74, 2, roof);
    c.Box(mid, mid, top + 1, mid, mid, top + 4, rim);
    return OneModel(c, k);
}

}  // namespace models
