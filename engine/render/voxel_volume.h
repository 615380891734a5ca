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

    // Rebuilds the meshes of the chunks changed since the last call; the renderer calls it
    // before drawing. Returns how many chunks were rebuilt.
    int RebuildDirtyChunks();
    // One chunk's faces that point one way (a unit axis, in local space).
    struct ChunkMesh {
        std::shared_ptr<Mesh> mesh;
        glm::vec3 facing{0.0f};
    };
    // The non-empty chunk meshes, in local space, as of the last rebuild.
    std::vector<ChunkMesh> ChunkMeshes() const;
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

    size_t CellIndex(const glm::ivec3& cell) const;
    size_t CheckedIndex(const glm::ivec3& cell, const char* what) const;
    bool OpenAt(const glm::ivec3& cell) const;
    void SetState(const glm::ivec3& cell, uint8_t state);
    void MarkAround(const glm::ivec3& cell);
    void BuildChunk(const glm::ivec3& chunk, Mesh& mesh) const;

    glm::ivec3 size_{0};
    glm::ivec3 chunkCounts_{0};
    float voxelSize_ = 1.0f;
    glm::vec3 origin_{0.0f};
    std::vector<uint8_t> state_;
    std::vector<Color32> colors_;
    std::vector<Chunk> chunks_;
    int openCount_ = 0;
    std::vector<CellBox> solidBoxes_;
    bool solidStale_ = false;
    float grain_ = kDefaultGrain;
    std::shared_ptr<Material> material_;
};

}  // namespace engine
