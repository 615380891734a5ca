// A grid of coloured voxels drawn as chunk meshes of their exposed faces (one mesh per chunk and
// face direction), with soft corner shading.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/solid_slabs.h"

namespace engine {

class VoxelVolume : public Behaviour {
public:
    // Chunks are cubes of this many voxels a side; one voxel change rebuilds at most its own
    // chunk and the neighbours it touches.
    static constexpr int kChunkSize = 16;
    // Layers of chunks that settle together into one mesh per face direction: a software
    // rasteriser pays for every draw, and a finished part of a building changes no more.
    static constexpr int kRegionLayers = 2;
    // Rebuild calls (frames) without a change in any of its chunks before a region settles.
    static constexpr int64_t kSettleRebuilds = 90;
    static constexpr float kDefaultGrain = 0.035f;

    VoxelVolume();
    static const std::vector<VoxelVolume*>& Visible();

    // Empties the grid and gives it a new size (every side positive, else std::invalid_argument).
    void Resize(const glm::ivec3& size);
    glm::ivec3 Size() const { return size_; }
    // Edge length of one voxel, in local units.
    float VoxelSize() const { return voxelSize_; }
    void SetVoxelSize(float size);
    // Local position of the grid's (0, 0, 0) corner.
    glm::vec3 Origin() const { return origin_; }
    void SetOrigin(const glm::vec3& origin);
    // Local and world centre of a cell.
    glm::vec3 LocalCenter(const glm::ivec3& cell) const;
    glm::vec3 WorldCenter(const glm::ivec3& cell) const;

    // Puts a voxel of this colour in the cell, shown or not. Cells outside the grid are refused
    // with std::out_of_range naming the cell.
    void SetVoxel(const glm::ivec3& cell, Color32 color, bool open = false);
    void RemoveVoxel(const glm::ivec3& cell);
    bool HasVoxel(const glm::ivec3& cell) const;
    Color32 VoxelColor(const glm::ivec3& cell) const;
    void SetVoxelColor(const glm::ivec3& cell, Color32 color);
    // Shows or hides the cell's voxel; false (and an error line) when the cell holds none.
    bool Open(const glm::ivec3& cell);
    bool Close(const glm::ivec3& cell);
    bool IsOpen(const glm::ivec3& cell) const;
    // Shows every voxel still hidden, as a finished building does.
    void OpenAll();
    int OpenCount() const { return openCount_; }

    // How much neighbouring voxels of one colour differ in brightness (VoxelMesher::Grain); the
    // renderer applies it per pixel, so changing it rebuilds nothing.
    float Grain() const { return grain_; }
    void SetGrain(float grain);

    // Multiplies the voxel colours; white by default.
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    // Rebuilds the meshes of the chunks changed since the last call, and joins the chunks of
    // regions that have settled; the renderer calls it once a frame before drawing. Returns how
    // many chunks were rebuilt.
    int RebuildDirtyChunks();
    // The faces of one chunk, or of a settled region's chunks together, that point one way (a
    // unit axis, in local space).
    struct ChunkMesh {
        std::shared_ptr<Mesh> mesh;
        glm::vec3 facing{0.0f};
    };
    // The non-empty meshes to draw, in local space, as of the last rebuild: each settled
    // region's joined meshes, then the chunk meshes of the regions still changing.
    const std::vector<ChunkMesh>& ChunkMeshes() const;
    // How many regions are drawn from joined meshes.
    int SettledRegionCount() const;
    int DirtyChunkCount() const;

    // Boxes wholly of shown voxels, broadest first, as of the last refresh: what may hide other
    // things from the camera. Hiding a voxel drops the boxes holding it at once; showing one only
    // marks them stale, since they still hold.
    const std::vector<CellBox>& SolidBoxes() const { return solidBoxes_; }
    bool SolidBoxesStale() const { return solidStale_; }
    void RefreshSolidBoxes();

    void OnEnable() override;
    void OnDisable() override;

private:
    enum : uint8_t { kEmpty = 0, kClosed = 1, kOpen = 2 };
    struct Chunk {
        Chunk();
        // One per face direction, in VoxelMesher's order.
        std::shared_ptr<Mesh> meshes[6];
        bool dirty = false;
    };
    // kRegionLayers layers of chunks; joined, its chunks' meshes per direction are drawn as one.
    struct Region {
        Region();
        std::shared_ptr<Mesh> joined[6];
        int64_t changedAt = 0;
        bool settled = false;
    };

    size_t CellIndex(const glm::ivec3& cell) const;
    size_t CheckedIndex(const glm::ivec3& cell, const char* what) const;
    bool OpenAt(const glm::ivec3& cell) const;
    void SetState(const glm::ivec3& cell, uint8_t state);
    void MarkAround(const glm::ivec3& cell);
    void BuildChunk(const glm::ivec3& chunk, Mesh& mesh) const;
    void JoinRegion(int region);
    // The list ChunkMeshes hands out, made again when asked for after a chunk or region
    // changed (not in the placement itself).
    void ListShown() const;

    glm::ivec3 size_{0};
    glm::ivec3 chunkCounts_{0};
    float voxelSize_ = 1.0f;
    glm::vec3 origin_{0.0f};
    std::vector<uint8_t> state_;
    std::vector<Color32> colors_;
    std::vector<Chunk> chunks_;
    std::vector<Region> regions_;
    mutable std::vector<ChunkMesh> shown_;
    mutable bool shownStale_ = false;
    int64_t rebuilds_ = 0;
    int openCount_ = 0;
    std::vector<CellBox> solidBoxes_;
    bool solidStale_ = false;
    float grain_ = kDefaultGrain;
    std::shared_ptr<Material> material_;
};

}  // namespace engine
