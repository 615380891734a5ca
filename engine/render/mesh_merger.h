// Still meshes joined into a few meshes, one per face direction, without the faces they share.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/render/mesh.h"

namespace engine {

// Thousands of small parts that never move are far cheaper drawn as a few meshes. Split by the
// six axis directions (DrawBatch::facing), the faces turned away from the camera are left out
// before they reach the GPU; faces tilted less than about 53 degrees from an axis go with it in a
// piece of their own that knows how far they lean. A face pressed against an equal face of a
// neighbour, turned the other way, can never be seen and is dropped with it.
class MeshMerger {
public:
    struct Piece {
        std::shared_ptr<Mesh> mesh;
        // The axis its faces point along, or zero for the faces that point elsewhere.
        glm::vec3 facing{0.0f};
        // How far its faces' unit normals are at most from that axis (0: all along it).
        float spread = 0.0f;
    };

    // Adds a mesh as placed by model (in the merged meshes' space), its vertex colours times tint
    // (a part's material colour, for a merged mesh drawn in white). Normals are turned as the lit
    // shader turns them, so the joined mesh shades exactly as the parts did.
    void Add(const Mesh& mesh, const glm::mat4& model, const Color& tint = Color(1.0f));
    bool Empty() const { return faces_.empty(); }

    // One piece per direction that has faces: along the axes (+x, -x, +y, -y, +z, -z), leaning
    // from them in the same order, then the rest; empties the merger.
    std::vector<Piece> Build();

    // Faces dropped by the last Build as pressed against a neighbour.
    size_t DroppedFaces() const { return dropped_; }

private:
    // Groups 0-5 along the axes, 6-11 leaning from them, then the rest.
    static constexpr int kLeaning = 6;
    static constexpr int kOther = 12;
    static constexpr int kGroups = 13;

    // A triangle, or two that make one quad, of the added meshes.
    struct Face {
        uint32_t first = 0;
        uint32_t corners = 3;
        int group = kOther;
        float spread = 0.0f;
        bool dropped = false;
    };

    void AddFace(uint32_t first, uint32_t corners);
    void DropPressedFaces();

    std::vector<glm::vec3> positions_, normals_;
    std::vector<Color> colors_;
    // Corners of each face, three or four (a quad as two triangles: a b c, a c d).
    std::vector<uint32_t> corners_;
    std::vector<Face> faces_;
    size_t dropped_ = 0;
};

}  // namespace engine
