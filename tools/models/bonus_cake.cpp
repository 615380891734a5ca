// A two-tier birthday cake on a plate: pink sponge with a cream filling, dripping icing, berries
// and a striped candle with its flame. Hollow tiers keep the count a round can fill.
#include <cmath>
#include <numbers>

#include "tools/models/bonus_models.h"
#include "tools/models/shapes.h"

namespace models {

namespace {

constexpr double kCentre = 14.0;

// Icing hangs down the side of a tier in every other slice of the circle.
void Drips(Canvas& c, double r, int z, Colour icing) {
    for (int y = 0; y < c.SizeY(); ++y) {
        for (int x = 0; x < c.SizeX(); ++x) {
            const double dx = x + 0.5 - kCentre, dy = y + 0.5 - kCentre;
            const double d = std::hypot(dx, dy);
            if (d > r || d <= r - 1.0) continue;
            const double slice = (std::atan2(dy, dx) + std::numbers::pi) / (2.0 * std::numbers::pi) * 16.0;
            if (static_cast<int>(slice) % 2 == 0) c.Paint(x, y, z, icing);
        }
    }
}

}  // namespace

vox::File Cake() {
    Colours k;
    const Colour plate = k.Add(0xe8edf2), sponge = k.Add(0xf4a6b8), cream = k.Add(0xfff6ea), filling = k.Add(0xfbe3a6),
                 berry = k.Add(0xd8283c), candle = k.Add(0x4da3ff), stripe = k.Add(0xffffff), wick = k.Add(0x3b2a20),
                 flame = k.Add(0xffc83d), flameTip = k.Add(0xff7a1f);
    Canvas c(28, 28, 26);
    c.Ring(kCentre, kCentre, 0, 13.5, 0.0, plate);
    Tube(c, kCentre, kCentre, 1, 8, 11.5, 11.5, 2.0, [&](int z) { return z == 4 ? filling : sponge; });
    c.Ring(kCentre, kCentre, 9, 11.5, 0.0, cream);
    Drips(c, 11.5, 8, cream);
    for (int i = 0; i < 10; ++i) {
        const double a = 2.0 * std::numbers::pi * i / 10.0;
        c.Set(static_cast<int>(kCentre + 9.5 * std::cos(a)), static_cast<int>(kCentre + 9.5 * std::sin(a)), 10, berry);
    }
    Tube(c, kCentre, kCentre, 10, 15, 7.5, 7.5, 2.0, [&](int z) { return z == 12 ? filling : sponge; });
    c.Ring(kCentre, kCentre, 16, 7.5, 0.0, cream);
    Drips(c, 7.5, 15, cream);
    for (int z = 17; z <= 22; ++z) c.Box(13, 13, z, 14, 14, z, z % 2 == 0 ? stripe : candle);
    c.Set(13, 13, 23, wick);
    c.Box(13, 13, 24, 14, 14, 24, flame);
    c.Set(13, 13, 25, flameTip);
    return OneModel(c, k);
}

}  // namespace models
