// Triangle mesh data shared between renderers: positions, normals, colours, uvs and indices.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"

namespace engine {

class Mesh {
public:
    Mesh();

    // A unit cube centred on the origin, 24 vertices so each face has its own normal.
    static std::shared_ptr<Mesh> Cube();
    // A box of the given size centred on the origin.
    static std::shared_ptr<Mesh> Box(const glm::vec3& size);
    // A flat rectangle in the xz plane facing up, centred on the origin.
    static std::shared_ptr<Mesh> Plane(float width, float depth);
    // A y-up cylinder centred on the origin with the given number of sides (at least 3).
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int sides);

    // Identity for caches: unique for the run, never reused.
    uint64_t Id() const { return id_; }
    // Grows on every change so backends know to upload again.
    uint64_t Version() const { return version_; }

    const std::vector<glm::vec3>& Positions() const { return positions_; }
    const std::vector<glm::vec3>& Normals() const { return normals_; }
    // One per vertex; empty means white.
    const std::vector<Color>& Colors() const { return colors_; }
    const std::vector<glm::vec2>& Uvs() const { return uvs_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    size_t VertexCount() const { return positions_.size(); }

    void SetPositions(std::vector<glm::vec3> positions);
    void SetNormals(std::vector<glm::vec3> normals);
    void SetColors(std::vector<Color> colors);
    void SetUvs(std::vector<glm::vec2> uvs);
    void SetIndices(std::vector<uint32_t> indices);
    // Replaces everything at once (one version step); arrays other than positions may be empty.
    void Set(std::vector<glm::vec3> positions, std::vector<glm::vec3> normals, std::vector<Color> colors,
             std::vector<glm::vec2> uvs, std::vector<uint32_t> indices);
    // Every colour set to one value (the colours array is made when missing).
    void SetAllColors(const Color& color);
    // Normals from the triangles, each vertex averaging the faces that use it.
    void RecalculateNormals();

    // Local bounds of the positions; zero size when empty.
    glm::vec3 BoundsMin() const { return boundsMin_; }
    glm::vec3 BoundsMax() const { return boundsMax_; }

private:
    void Changed();

    uint64_t id_;
    uint64_t version_ = 0;
    std::vector<glm::vec3> positions_;
    std::vector<glm::vec3> normals_;
    std::vector<Color> colors_;
    std::vector<glm::vec2> uvs_;
    std::vector<uint32_t> indices_;
    glm::vec3 boundsMin_{0.0f};
    glm::vec3 boundsMax_{0.0f};
};

}  // namespace engine
