// Larger shapes drawn on a canvas: lines, tubes, cones, roofs and spires.
#pragma once

#include <functional>

#include "tools/models/canvas.h"

namespace models {

// Colour by height, for bands and stripes.
using ColourAt = std::function<Colour(int z)>;

// A one-cell line between two cells.
void Line(Canvas& c, int x0, int y0, int z0, int x1, int y1, int z1, Colour colour);
// A tube from radius r0 at z0 to r1 at z1; thickness 0 fills it.
void Tube(Canvas& c, double cx, double cy, int z0, int z1, double r0, double r1, double thickness, const ColourAt& colour);
// A roof along x over [x0, x1] x [y0, y1] from z0 up, rising one cell per cell inward, gables filled.
// Returns the height of the ridge layer.
int GableRoof(Canvas& c, int x0, int x1, int y0, int y1, int z0, Colour roof, Colour gable);
// A square spire: a hollow pyramid of square rings from half-size `half` at z0 to a point.
int Spire(Canvas& c, int cx, int cy, int half, int z0, int rise, Colour colour);
// Recolours the cell nearest the front (lowest y) in each column of the box x0..x1, z0..z1.
void PaintFront(Canvas& c, int x0, int x1, int z0, int z1, Colour colour);
// Battlements: every other cell of a box's top edge, one layer up.
void Battlements(Canvas& c, int x0, int y0, int x1, int y1, int z, Colour colour);

}  // namespace models
