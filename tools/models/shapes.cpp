// Drawing lines, tubes, roofs, spires and battlements.
#include "tools/models/shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace models {

// Builds larger shapes from canvas calls, so parts that fall off the grid are dropped. Tube stacks
// rings, while GableRoof and Spire draw narrowing layers and return the last height used, which
// callers need to place a ridge or finial. Line samples once per cell along its longest axis,
// which leaves no gaps, and takes at least one step so that equal ends do not divide by zero.
void Line(Canvas& c, int x0, int y0, int z0, int x1, int y1, int z1, Colour colour) {
    const int steps = std::max({std::abs(x1 - x0), std::abs(y1 - y0), std::abs(z1 - z0), 1});
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        c.Set(static_cast<int>(std::lround(x0 + t * (x1 - x0))), static_cast<int>(std::lround(y0 + t * (y1 - y0))),
              static_cast<int>(std::lround(z0 + t * (z1 - z0))), colour);
    }
}

void Tube(Canvas& c, double cx, double cy, int z0, int z1, double r0, double r1, double thickness, const ColourAt& colour) {
    for (int z = z0; z <= z1; ++z) {
        // A single-layer tube would divide by zero, so it just uses r0.
        const double t = z1 == z0 ? 0.0 : static_cast<double>(z - z0) / (z1 - z0);
        c.Ring(cx, cy, z, r0 + t * (r1 - r0), thickness, colour(z));
    }
}

int GableRoof(Canvas& c, int x0, int x1, int y0, int y1, int z0, Colour roof, Colour gable) {
    int z = z0;
    // Both slopes move inward until they meet: y 0 to 10 from z 7 takes six layers, and the ridge
    // returned is 12.
    for (int i = 0; y0 + i <= y1 - i; ++i, ++z) {
        c.Box(x0, y0 + i, z, x1, y0 + i, z, roof);
        c.Box(x0, y1 - i, z, x1, y1 - i, z, roof);
        if (y0 + i + 1 <= y1 - i - 1) {
            c.Box(x0 + 1, y0 + i + 1, z, x0 + 1, y1 - i - 1, z, gable);
            c.Box(x1 - 1, y0 + i + 1, z, x1 - 1, y1 - i - 1, z, gable);
        }
    }
    return z - 1;
}

int Spire(Canvas& c, int cx, int cy, int half, int z0, int rise, Colour colour) {
    int z = z0;
    for (int h = half; h >= 0; --h) {
        // Each size is repeated for rise layers: half 8 from z 74 with rise 2 fills 18 layers and
        // returns 91.
        for (int k = 0; k < rise; ++k, ++z) c.Walls(cx - h, cy - h, z, cx + h, cy + h, z, colour);
    }
    return z - 1;
}

void PaintFront(Canvas& c, int x0, int x1, int z0, int z1, Colour colour) {
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x)
            for (int y = 0; y < c.SizeY(); ++y)
                if (c.Get(x, y, z) != 0) {
                    c.Set(x, y, z, colour);
                    // Stopping at the first filled cell leaves those behind it unchanged; an empty
                    // column stays empty.
                    break;
                }
}

void Battlements(Canvas& c, int x0, int y0, int x1, int y1, int z, Colour colour) {
    for (int x = x0; x <= x1; x += 2) {
        c.Set(x, y0, z, colour);
        c.Set(x, y1, z, colour);
    }
    for (int y = y0; y <= y1; y += 2) {
        c.Set(x0, y, z, colour);
        c.Set(x1, y, z, colour);
    }
}

}  // namespace models
