// Procedural meshes of the building site: blocks, plank plates, beams, the ground.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace engine {

// Meshes are white or near-white in their vertex colours, so a material's colour tints them;
// the shading in the colours only adds grain (planks, worn edges).
class Shapes {
public:
    // A cube of side size with bevelled edges, centred on the origin: a brick or a carried block.
    static std::shared_ptr<Mesh> Block(float size, float bevel);
    // A plate filling the unit cube (scaled by its owner): planks with small gaps, running along
    // x, or along the diagonal of the square for the corner plates.
    static std::shared_ptr<Mesh> PlankPlate(int planks, bool diagonal);
    // The same plate seen from afar, where gaps are thinner than a pixel: one slab with the
    // planks' tones on top and one face per side and below, about a third of the triangles.
    static std::shared_ptr<Mesh> FarPlankPlate(int planks, bool diagonal);
    // A beam filling the unit cube along y, edges cut along its length.
    static std::shared_ptr<Mesh> Beam();
    // The beam from afar: four plain sides, its cut edges thinner than a pixel and its ends,
    // under the plates it holds, smaller still.
    static std::shared_ptr<Mesh> FarBeam();
    // A flat square of cells in the xz plane facing up, lighter in the middle and darker toward
    // the rim, so a plain colour reads as a lit ground.
    static std::shared_ptr<Mesh> Ground(float size, int cells);
    // The cells from (inclusive) to (exclusive) of that ground, as they are in the whole: a
    // ground cut in tiles looks the same, and the tiles out of view are not drawn.
    static std::shared_ptr<Mesh> GroundTile(float size, int cells, const glm::ivec2& from, const glm::ivec2& to);
    // A flat disc of radius 1 in the xz plane facing up, white, opaque at the centre and fading
    // to nothing at the rim: a soft blob shadow under a see-through dark material.
    static std::shared_ptr<Mesh> SoftDisc(int segments);
};

}  // namespace engine
