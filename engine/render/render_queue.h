// The frame's draws, grouped so equal mesh + material pairs become one instanced draw.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/occluders.h"
#include "engine/render/view_frustum.h"

namespace engine {

class Camera;
class VoxelVolume;

struct DrawBatch {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    std::vector<glm::mat4> transforms;
    // A unit axis when every face of the mesh points that way in its local space (a voxel
    // chunk's or a merged piece's faces of one direction), zero otherwise.
    glm::vec3 facing{0.0f};
    // For faces leaning from `facing`: how far their unit normals are at most from it.
    float facingSpread = 0.0f;
    // For a voxel chunk: its grid's origin (xyz) and voxel size (w) in the mesh's space, and the
    // grain the renderer gives each voxel; a zero size for every other batch.
    glm::vec4 voxelGrid{0.0f};
    float voxelGrain = 0.0f;
};

class RenderQueue {
public:
    // Collects the enabled mesh renderers and voxel volumes (rebuilding changed voxel chunks).
    // Voxel chunks come first, then renderer batches in the order their first member was enabled,
    // then one batch per particle renderer with live particles.
    void Build();

    const std::vector<DrawBatch>& Batches() const { return batches_; }
    // World-space bounds of everything that casts a shadow; false when nothing does.
    bool CasterBounds(glm::vec3& min, glm::vec3& max) const;

    // Whether one instance of the batch may show to a camera at cameraPos with this view: inside
    // the frustum and, for a batch facing one way (within its spread), not seen from behind.
    static bool MayShow(const DrawBatch& batch, const glm::mat4& model, const ViewFrustum& view,
                        const glm::vec3& cameraPos);

    // MayShow, and not wholly hidden behind the building's solid walls as the main camera saw
    // them when the queue was built (the building's own chunks are never left out).
    bool Shows(const DrawBatch& batch, const glm::mat4& model, const ViewFrustum& view, const glm::vec3& cameraPos) const;
    // The walls that hide things this frame.
    const Occluders& FrameOccluders() const { return occluders_; }

    // Whether the shadow of one instance may show: the box it sweeps along the sun's direction
    // (pointing from the sun) down to floorY meets the view and is not wholly hidden behind the
    // building's walls. Always true for a sun from below.
    bool ShadowShows(const DrawBatch& batch, const glm::mat4& model, const ViewFrustum& view,
                     const glm::vec3& sunDirection, float floorY) const;

    // The material used by renderers that have none.
    static const std::shared_ptr<Material>& DefaultMaterial();

private:
    void AddParticles();
    // The walls of the shown voxels, seen from the main camera; found again first when refresh
    // is set and they are stale (then true).
    bool AddOccluders(VoxelVolume& volume, const glm::mat4& model, const Camera& camera, bool refresh);
    DrawBatch& Add(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material, const glm::mat4& m);

    std::vector<DrawBatch> batches_;
    // Transform lists of the last frame's batches, emptied, for this frame's to fill: the queue
    // allocates nothing per frame once the scene has settled.
    std::vector<std::vector<glm::mat4>> spare_;
    std::map<std::pair<uint64_t, uint64_t>, size_t> index_;
    Occluders occluders_;
    // A growing building finds its walls again only every so many builds (5 s at 30 fps): the
    // search takes about 2 ms on the largest building, and walls found before still hold.
    static constexpr int64_t kRefreshEvery = 150;
    int64_t builds_ = 0;
    int64_t refreshedAt_ = -kRefreshEvery;
};

}  // namespace engine
