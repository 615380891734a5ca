// A hamburger: toasted bun, patty, a slice of cheese hanging over the edge, lettuce, tomato, and a
// domed top bun with sesame seeds.
#include <cmath>

#include "tools/models/bonus_models.h"
#include "tools/models/shapes.h"

namespace models {

namespace {

constexpr double kCentre = 14.0;

}  // namespace

vox::File Hamburger() {
    Colours k;
    const Colour bun = k.Add(0xd9a05b), toast = k.Add(0xb97a3a), patty = k.Add(0x6b3a1f), grill = k.Add(0x4a2614),
                 cheese = k.Add(0xf7c600), lettuce = k.Add(0x6cc04a), tomato = k.Add(0xd8392b),
                 seed = k.Add(0xfff1c9);
    Canvas c(28, 28, 17);
    c.Ring(kCentre, kCentre, 0, 10.0, 0.0, toast);
    c.Ring(kCentre, kCentre, 1, 11.0, 0.0, bun);
    c.Ring(kCentre, kCentre, 2, 11.0, 0.0, toast);
    Tube(c, kCentre, kCentre, 3, 5, 11.5, 11.5, 2.0, [&](int z) { return z == 4 ? grill : patty; });
    // The cheese is a square a little wider than the patty; its corners droop a layer.
    c.Box(3, 3, 6, 24, 24, 6, cheese);
    for (int y = 3; y <= 24; ++y) {
        for (int x = 3; x <= 24; ++x) {
            if (std::hypot(x + 0.5 - kCentre, y + 0.5 - kCentre) > 12.5) {
                c.Set(x, y, 6, 0);
                c.Set(x, y, 5, cheese);
            }
        }
    }
    c.Ring(kCentre, kCentre, 7, 10.5, 0.0, tomato);
    c.Ring(kCentre, kCentre, 7, 12.5, 2.0, lettuce);
    for (int z = 8; z <= 15; ++z) {
        const double t = (z - 7.5) / 8.5;
        const double r = 11.5 * std::sqrt(std::max(0.0, 1.0 - t * t));
        c.Ring(kCentre, kCentre, z, r, z == 15 ? 0.0 : 2.0, bun);
    }
    // Seeds on the dome's surface, scattered by a fixed pattern.
    c.ForEach([&](int x, int y, int z, Colour colour) {
        if (colour == bun && z >= 10 && (x * 7 + y * 13 + z * 5) % 11 == 0) c.Paint(x, y, z, seed);
    });
    return OneModel(c, k);
}

}  // namespace models
