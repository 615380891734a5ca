// Voxel grid state, chunk bookkeeping and lazy chunk rebuilds.
#include "engine/render/voxel_volume.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/component_registry.h"
#include "engine/render/voxel_mesher.h"

namespace engine {
namespace {

// Keeps a state byte and a colour for each cell, and limits mesh work to what an edit touches.
// Cell edits mark the chunks around them dirty; RebuildDirtyChunks then meshes those chunks and
// joins regions that have been quiet long enough, and ChunkMeshes lists the result when asked. An
// edit therefore shows only after the next RebuildDirtyChunks. Resize has to come before any cell
// access: the grid starts at size zero, where CheckedIndex throws for every cell.
std::string CellText(const glm::ivec3& c) {
    return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ", " + std::to_string(c.z) + ")";
}

}  // namespace

// All six meshes exist from the start, because RebuildDirtyChunks and ListShown use the pointers
// without a null check.
VoxelVolume::Chunk::Chunk() {
    for (auto& mesh : meshes) mesh = std::make_shared<Mesh>();
}

VoxelVolume::Region::Region() {
    for (auto& mesh : joined) mesh = std::make_shared<Mesh>();
}

VoxelVolume::VoxelVolume() : material_(std::make_shared<Material>("Voxels")) {}

const std::vector<VoxelVolume*>& VoxelVolume::Visible() {
    return ComponentRegistry<VoxelVolume>::Items();
}

void VoxelVolume::Resize(const glm::ivec3& size) {
    if (size.x <= 0 || size.y <= 0 || size.z <= 0) {
        throw std::invalid_argument("VoxelVolume::Resize: every side must be positive, got " + CellText(size));
    }
    size_ = size;
    const size_t cells = static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * static_cast<size_t>(size.z);
    state_.assign(cells, kEmpty);
    colors_.assign(cells, Color32{});
    // Rounds up so a partial chunk at the far side counts too: 33 cells give (33 + 15) / 16 = 3
    // chunks, the last one a single cell wide.
    chunkCounts_ = (size + (kChunkSize - 1)) / kChunkSize;
    chunks_.clear();
    // The new chunks start clean, since a grid of empty cells has no face to build.
    chunks_.resize(static_cast<size_t>(chunkCounts_.x) * static_cast<size_t>(chunkCounts_.y) *
                   static_cast<size_t>(chunkCounts_.z));
    regions_.clear();
    regions_.resize(static_cast<size_t>((chunkCounts_.y + kRegionLayers - 1) / kRegionLayers));
    // rebuilds_ keeps counting across a Resize, so the wait must start from its present value;
    // with changedAt left at 0, a region could settle at the very next rebuild.
    for (Region& region : regions_) region.changedAt = rebuilds_;
    shown_.clear();
    shownStale_ = false;
    openCount_ = 0;
    solidBoxes_.clear();
    solidStale_ = false;
}

void VoxelVolume::SetVoxelSize(float size) {
    voxelSize_ = size;
    // Vertex positions are built from the voxel size, so each mesh is out of date, not just those
    // near an edit.
    for (auto& chunk : chunks_) chunk.dirty = true;
}

void VoxelVolume::SetGrain(float grain) {
    grain_ = grain;
}

void VoxelVolume::SetOrigin(const glm::vec3& origin) {
    origin_ = origin;
    for (auto& chunk : chunks_) chunk.dirty = true;
}

glm::vec3 VoxelVolume::LocalCenter(const glm::ivec3& cell) const {
    // A cell's coordinates name its low corner, hence the half: with origin 0 and voxel size 2,
    // cell 3 is centred at 3.5 * 2 = 7.
    return origin_ + (glm::vec3(cell) + 0.5f) * voxelSize_;
}

glm::vec3 VoxelVolume::WorldCenter(const glm::ivec3& cell) const {
    return transform().TransformPoint(LocalCenter(cell));
}

void VoxelVolume::SetVoxel(const glm::ivec3& cell, Color32 color, bool open) {
    colors_[CheckedIndex(cell, "SetVoxel")] = color;
    SetState(cell, open ? kOpen : kClosed);
}

void VoxelVolume::RemoveVoxel(const glm::ivec3& cell) {
    // Called for its throw alone, as SetState indexes without a bounds check.
    CheckedIndex(cell, "RemoveVoxel");
    SetState(cell, kEmpty);
}

bool VoxelVolume::HasVoxel(const glm::ivec3& cell) const {
    return state_[CheckedIndex(cell, "HasVoxel")] != kEmpty;
}

Color32 VoxelVolume::VoxelColor(const glm::ivec3& cell) const {
    return colors_[CheckedIndex(cell, "VoxelColor")];
}

void VoxelVolume::SetVoxelColor(const glm::ivec3& cell, Color32 color) {
    colors_[CheckedIndex(cell, "SetVoxelColor")] = color;
    // A hidden voxel has no faces, so its new colour can wait in colors_ until opening it marks
    // the chunks.
    if (state_[CellIndex(cell)] == kOpen) MarkAround(cell);
}

bool VoxelVolume::Open(const glm::ivec3& cell) {
    if (state_[CheckedIndex(cell, "Open")] == kEmpty) {
        Log::Error("VoxelVolume::Open: no voxel at " + CellText(cell));
        return false;
    }
    SetState(cell, kOpen);
    return true;
}

void VoxelVolume::OpenAll() {
    for (int z = 0; z < size_.z; ++z) {
        for (int y = 0; y < size_.y; ++y) {
            for (int x = 0; x < size_.x; ++x) {
                const glm::ivec3 cell{x, y, z};
                // The HasVoxel test matters: SetState would turn an empty cell into a shown voxel.
                if (HasVoxel(cell) && !IsOpen(cell)) SetState(cell, kOpen);
            }
        }
    }
}

bool VoxelVolume::Close(const glm::ivec3& cell) {
    if (state_[CheckedIndex(cell, "Close")] == kEmpty) {
        Log::Error("VoxelVolume::Close: no voxel at " + CellText(cell));
        return false;
    }
    SetState(cell, kClosed);
    return true;
}

bool VoxelVolume::IsOpen(const glm::ivec3& cell) const {
    return state_[CheckedIndex(cell, "IsOpen")] == kOpen;
}

int VoxelVolume::RebuildDirtyChunks() {
    // Counts calls even when nothing is dirty, since this is the clock that regions settle by.
    ++rebuilds_;
    const VoxelMesher::Grid grid{state_.data(), colors_.data(), size_, kOpen, voxelSize_, origin_};
    int rebuilt = 0;
    for (int cz = 0; cz < chunkCounts_.z; ++cz) {
        for (int cy = 0; cy < chunkCounts_.y; ++cy) {
            for (int cx = 0; cx < chunkCounts_.x; ++cx) {
                Chunk& chunk = chunks_[static_cast<size_t>(cx + chunkCounts_.x * (cy + chunkCounts_.y * cz))];
                if (!chunk.dirty) continue;
                const glm::ivec3 from = glm::ivec3(cx, cy, cz) * kChunkSize;
                Mesh* const meshes[VoxelMesher::kDirections] = {chunk.meshes[0].get(), chunk.meshes[1].get(),
                                                                 chunk.meshes[2].get(), chunk.meshes[3].get(),
                                                                 chunk.meshes[4].get(), chunk.meshes[5].get()};
                // The last chunk of a side stops at the grid's end: with 20 cells, chunk 1 covers
                // 16 to 19.
                VoxelMesher::Build(grid, from, glm::min(from + kChunkSize, size_), meshes);
                chunk.dirty = false;
                // A changing region is drawn chunk by chunk again: joining it anew on every
                // placement would make each placement dearer.
                Region& region = regions_[static_cast<size_t>(cy / kRegionLayers)];
                region.changedAt = rebuilds_;
                region.settled = false;
                ++rebuilt;
            }
        }
    }
    bool joined = false;
    for (size_t r = 0; r < regions_.size(); ++r) {
        // A region last changed at call 10 is joined at call 100, when the difference reaches 90.
        // One rebuilt in this call has a difference of 0 and waits. Joining comes after the loop
        // above, so the chunk meshes it copies are up to date.
        if (regions_[r].settled || rebuilds_ - regions_[r].changedAt < kSettleRebuilds) continue;
        JoinRegion(static_cast<int>(r));
        joined = true;
    }
    // Keeps a flag already raised: several rebuilds may pass before ChunkMeshes is asked, and a
    // quiet one must not cancel an earlier change.
    shownStale_ = shownStale_ || rebuilt > 0 || joined;
    return rebuilt;
}

// Copies the chunk meshes and leaves them as they are, so a region that changes later can be drawn
// from its chunks again at once.
void VoxelVolume::JoinRegion(int region) {
    // The top region may be short: with 5 chunk layers, region 2 starts at layer 4 and ends at 5
    // instead of 6.
    const int firstLayer = region * kRegionLayers, endLayer = std::min(firstLayer + kRegionLayers, chunkCounts_.y);
    for (int d = 0; d < VoxelMesher::kDirections; ++d) {
        std::vector<glm::vec3> positions, normals;
        std::vector<Color> colors;
        std::vector<uint32_t> indices;
        for (int cz = 0; cz < chunkCounts_.z; ++cz) {
            for (int cy = firstLayer; cy < endLayer; ++cy) {
                for (int cx = 0; cx < chunkCounts_.x; ++cx) {
                    const Mesh& mesh = *chunks_[static_cast<size_t>(cx + chunkCounts_.x * (cy + chunkCounts_.y * cz))].meshes[d];
                    // Taken before this chunk's vertices are added, because its indices count from
                    // its own first vertex: with 8 vertices gathered so far, index 2 becomes 10.
                    const auto base = static_cast<uint32_t>(positions.size());
                    positions.insert(positions.end(), mesh.Positions().begin(), mesh.Positions().end());
                    normals.insert(normals.end(), mesh.Normals().begin(), mesh.Normals().end());
                    colors.insert(colors.end(), mesh.Colors().begin(), mesh.Colors().end());
                    // A mesh without colours is white.
                    colors.resize(positions.size(), Color(1.0f));
                    for (uint32_t i : mesh.Indices()) indices.push_back(base + i);
                }
            }
        }
        regions_[static_cast<size_t>(region)].joined[d]->Set(std::move(positions), std::move(normals), std::move(colors),
                                                              {}, std::move(indices));
    }
    regions_[static_cast<size_t>(region)].settled = true;
}

// The reference is to shown_ itself, whose entries are replaced by a later call after a change and
// cleared by Resize, so it should not be kept across those.
const std::vector<VoxelVolume::ChunkMesh>& VoxelVolume::ChunkMeshes() const {
    if (shownStale_) ListShown();
    return shown_;
}

void VoxelVolume::ListShown() const {
    shownStale_ = false;
    shown_.clear();
    auto add = [this](const std::shared_ptr<Mesh>& mesh, int d) {
        // Most of a building's inner chunks may have no face one way; leaving empty meshes out
        // saves a draw for each.
        if (!mesh->Indices().empty()) shown_.push_back({mesh, glm::vec3(VoxelMesher::Direction(d))});
    };
    for (size_t r = 0; r < regions_.size(); ++r) {
        const Region& region = regions_[r];
        if (region.settled) {
            for (int d = 0; d < VoxelMesher::kDirections; ++d) add(region.joined[d], d);
            continue;
        }
        const int firstLayer = static_cast<int>(r) * kRegionLayers;
        const int endLayer = std::min(firstLayer + kRegionLayers, chunkCounts_.y);
        for (int cz = 0; cz < chunkCounts_.z; ++cz) {
            for (int cy = firstLayer; cy < endLayer; ++cy) {
                for (int cx = 0; cx < chunkCounts_.x; ++cx) {
                    const Chunk& chunk = chunks_[static_cast<size_t>(cx + chunkCounts_.x * (cy + chunkCounts_.y * cz))];
                    for (int d = 0; d < VoxelMesher::kDirections; ++d) add(chunk.meshes[d], d);
                }
            }
        }
    }
}

int VoxelVolume::SettledRegionCount() const {
    int count = 0;
    for (const Region& region : regions_) count += region.settled ? 1 : 0;
    return count;
}

// No edit calls this; SetState just raises the stale flag, and the caller chooses when to pay for
// a search of the whole grid.
void VoxelVolume::RefreshSolidBoxes() {
    solidBoxes_ = FindSolidSlabs(state_.data(), size_, kOpen);
    solidStale_ = false;
}

int VoxelVolume::DirtyChunkCount() const {
    int count = 0;
    for (const auto& chunk : chunks_) count += chunk.dirty ? 1 : 0;
    return count;
}

void VoxelVolume::OnEnable() {
    ComponentRegistry<VoxelVolume>::Add(this);
}

void VoxelVolume::OnDisable() {
    ComponentRegistry<VoxelVolume>::Remove(this);
}

// x runs fastest and z slowest, the layout VoxelMesher also assumes when it reads these arrays, so
// both must change together. In a 4 x 3 x 2 grid, cell (1, 2, 1) is at 1 + 4 * (2 + 3 * 1) = 21.
size_t VoxelVolume::CellIndex(const glm::ivec3& c) const {
    return static_cast<size_t>(c.x) +
           static_cast<size_t>(size_.x) * (static_cast<size_t>(c.y) + static_cast<size_t>(size_.y) * c.z);
}

size_t VoxelVolume::CheckedIndex(const glm::ivec3& c, const char* what) const {
    if (c.x < 0 || c.y < 0 || c.z < 0 || c.x >= size_.x || c.y >= size_.y || c.z >= size_.z) {
        throw std::out_of_range(std::string("VoxelVolume::") + what + ": cell " + CellText(c) +
                                " outside grid " + CellText(size_));
    }
    return CellIndex(c);
}

void VoxelVolume::SetState(const glm::ivec3& cell, uint8_t state) {
    uint8_t& current = state_[CellIndex(cell)];
    if (current == state) return;
    // Adds 1 when a voxel becomes shown, takes 1 when a shown one is hidden or removed, and adds 0
    // between empty and closed. This and the tests below need the old state, so current is written
    // after them.
    openCount_ += (state == kOpen) - (current == kOpen);
    // Empty and closed cells look the same to the mesher, so a change between them needs no
    // rebuild.
    const bool visibleChange = current == kOpen || state == kOpen;
    if (current == kOpen) {
        std::erase_if(solidBoxes_, [&](const CellBox& box) { return box.Contains(cell); });
    }
    solidStale_ = solidStale_ || state == kOpen;
    current = state;
    if (visibleChange) MarkAround(cell);
}

void VoxelVolume::MarkAround(const glm::ivec3& cell) {
    // Neighbours one cell away see this one in their faces and corner shading.
    const glm::ivec3 lo = glm::max(cell - 1, glm::ivec3(0)) / kChunkSize;
    // Cell x = 16 reaches from 15 / 16 = 0 to 17 / 16 = 1 and marks both chunks, while x = 5 marks
    // chunk 0 alone. Without the clamp, the last cell of a 32-cell side would give chunk 2, past
    // the end.
    const glm::ivec3 hi = glm::min(cell + 1, size_ - 1) / kChunkSize;
    for (int z = lo.z; z <= hi.z; ++z) {
        for (int y = lo.y; y <= hi.y; ++y) {
            for (int x = lo.x; x <= hi.x; ++x) {
                chunks_[static_cast<size_t>(x + chunkCounts_.x * (y + chunkCounts_.y * z))].dirty = true;
            }
        }
    }
}

}  // namespace engine
