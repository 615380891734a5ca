// The earth on a desk stand: a hollow globe of ocean with green and sandy continents and ice caps.
#include <cmath>

#include "tools/models/bonus_models.h"

namespace models {

namespace {

constexpr double kCentreX = 13.0, kCentreY = 13.0, kCentreZ = 15.5, kRadius = 11.5, kShell = 2.0;

// Smooth blobs of land over longitude and latitude; high values lie inland.
double Land(double lon, double lat) {
    return std::sin(3.1 * lon + 1.3) * std::cos(2.3 * lat) + 0.6 * std::sin(5.2 * lon - 2.0 * lat + 0.7) +
           0.35 * std::cos(7.0 * lat + 3.0 * lon);
}

}  // namespace

vox::File Earth() {
    Colours k;
    const Colour ocean = k.Add(0x2f7fd6), deep = k.Add(0x2466b8), land = k.Add(0x5fb34a), sand = k.Add(0xd8c07a),
                 ice = k.Add(0xf4fbff), wood = k.Add(0x7a4a26), brass = k.Add(0xd9b24a);
    Canvas c(26, 26, 29);
    c.Ring(kCentreX, kCentreY, 0, 6.0, 0.0, wood);
    c.Ring(kCentreX, kCentreY, 1, 4.0, 0.0, wood);
    c.Box(12, 12, 2, 13, 13, 4, brass);
    for (int z = 0; z < c.SizeZ(); ++z) {
        for (int y = 0; y < c.SizeY(); ++y) {
            for (int x = 0; x < c.SizeX(); ++x) {
                const double dx = x + 0.5 - kCentreX, dy = y + 0.5 - kCentreY, dz = z + 0.5 - kCentreZ;
                const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
                if (d > kRadius || d <= kRadius - kShell) continue;
                const double lat = std::asin(dz / d), lon = std::atan2(dy, dx);
                const double h = Land(lon, lat);
                Colour colour = h > 0.9 ? sand : h > 0.35 ? land : h < -0.8 ? deep : ocean;
                if (std::abs(dz / d) > 0.88) colour = ice;
                c.Set(x, y, z, colour);
            }
        }
    }
    return OneModel(c, k);
}

}  // namespace models
