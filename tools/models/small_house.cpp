// A cottage: stone footing, cream walls with timber corners, windows, a red gable roof and a chimney.
#include "tools/models/buildings.h"
#include "tools/models/shapes.h"

namespace models {

vox::File SmallHouse() {
    Colours k;
    const Colour stone = k.Add(0x8f8a82), wall = k.Add(0xf2e3c4), timber = k.Add(0x7a4a26), roof = k.Add(0xc0483a),
                 ridge = k.Add(0x8e2f25), glass = k.Add(0x8fd3f0), door = k.Add(0x6b3b1c), brick = k.Add(0xa4553a),
                 trim = k.Add(0xffffff);
    Canvas c(14, 11, 15);
    c.Box(1, 1, 0, 12, 9, 0, stone);
    c.Walls(1, 1, 1, 12, 9, 6, wall);
    for (int x : {1, 12})
        for (int y : {1, 9}) c.Box(x, y, 1, x, y, 6, timber);
    c.Box(1, 1, 6, 12, 1, 6, timber);
    c.Box(1, 9, 6, 12, 9, 6, timber);
    c.Box(5, 1, 1, 6, 1, 3, door);
    // A porch over the door, on two posts, and a path up to it.
    c.Box(4, 0, 1, 4, 0, 3, timber);
    c.Box(7, 0, 1, 7, 0, 3, timber);
    c.Box(4, 0, 4, 7, 0, 4, ridge);
    c.Box(5, 0, 0, 6, 0, 0, stone);
    for (int x : {2, 9}) {
        c.Box(x, 1, 2, x + 1, 1, 3, glass);
        c.Box(x, 9, 2, x + 1, 9, 3, glass);
        c.Box(x, 0, 1, x + 1, 0, 1, trim);
    }
    for (int y : {4}) {
        c.Box(1, y, 2, 1, y + 2, 3, glass);
        c.Box(12, y, 2, 12, y + 2, 3, glass);
    }
    const int top = GableRoof(c, 0, 13, 0, 10, 7, roof, wall);
    c.Box(0, 5, top, 13, 5, top, ridge);
    c.Box(9, 6, 7, 10, 7, top + 2, brick);
    c.Set(2, 5, top - 1, glass);
    return OneModel(c, k);
}

}  // namespace models
