// Collects flat-shaded polygons and smooth patches with vertex colours into a Mesh.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshBuilder {
public:
    // A flat convex polygon; the points may come in any order. It faces along outward (the
    // winding is chosen so, clockwise seen from that side).
    void AddPolygon(std::vector<glm::vec3> points, const glm::vec3& outward, const Color& color);
    // A box of flat faces; bevel > 0 cuts its edges and corners (clamped to a third of the
    // smallest side), so light catches them.
    void AddBox(const glm::vec3& centre, const glm::vec3& size, const Color& color, float bevel = 0.0f);
    // A smooth ellipsoid with its own normals: rings from top to bottom, segments around y.
    // A dome is only the upper half, open below (for what another part closes).
    void AddEllipsoid(const glm::vec3& centre, const glm::vec3& radii, int rings, int segments, const Color& color,
                      bool dome = false);
    // The same, coloured vertex by vertex from the unit direction out of the centre (a painted globe).
    void AddEllipsoid(const glm::vec3& centre, const glm::vec3& radii, int rings, int segments,
                      const std::function<Color(const glm::vec3& unit)>& colorAt, bool dome = false);
    // A smooth y-up cylinder of the given height standing on base; radii may differ for a taper.
    // Without caps its ends stay open, for ends hidden inside other parts.
    void AddCylinder(const glm::vec3& base, float height, float radiusBottom, float radiusTop, int segments,
                     const Color& color, bool caps = true);

    size_t VertexCount() const { return positions_.size(); }
    // Moves everything added so far into a new mesh.
    std::shared_ptr<Mesh> Build();

private:
    uint32_t AddVertex(const glm::vec3& p, const glm::vec3& n, const Color& c);

    std::vector<glm::vec3> positions_;
    std::vector<glm::vec3> normals_;
    std::vector<Color> colors_;
    std::vector<uint32_t> indices_;
};

}  // namespace engine
