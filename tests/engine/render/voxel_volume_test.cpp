// Voxel chunk meshes: only exposed faces of open voxels, corner shading, and which chunks rebuild.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/voxel_mesher.h"
#include "engine/render/voxel_volume.h"
#include "engine/runtime/runtime.h"

using engine::VoxelVolume;

namespace {

constexpr engine::Color32 kWhite{255, 255, 255, 255};

class VoxelVolumeTest : public ::testing::Test {
protected:
    VoxelVolume& Make(const glm::ivec3& size) {
        volume_ = engine::GameObject::Create("Building")->AddComponent<VoxelVolume>();
        volume_->Resize(size);
        return *volume_;
    }
    // Voxel faces over all chunks after bringing them up to date: the area of the quads, as
    // neighbouring faces may share one.
    size_t Faces() {
        volume_->RebuildDirtyChunks();
        float area = 0.0f;
        for (const auto& chunk : volume_->ChunkMeshes()) {
            const auto& p = chunk.mesh->Positions();
            const auto& idx = chunk.mesh->Indices();
            for (size_t i = 0; i < idx.size(); i += 3) {
                area += 0.5f * glm::length(glm::cross(p[idx[i + 1]] - p[idx[i]], p[idx[i + 2]] - p[idx[i]]));
            }
        }
        return static_cast<size_t>(std::lround(area));
    }
    size_t Quads() const {
        size_t quads = 0;
        for (const auto& chunk : volume_->ChunkMeshes()) quads += chunk.mesh->VertexCount() / 4;
        return quads;
    }
    float Darkest() {
        volume_->RebuildDirtyChunks();
        float darkest = 1.0f;
        for (const auto& chunk : volume_->ChunkMeshes()) {
            for (const auto& c : chunk.mesh->Colors()) darkest = std::min(darkest, c.x);
        }
        return darkest;
    }
    engine::Runtime runtime_;
    VoxelVolume* volume_ = nullptr;
};

}  // namespace

TEST_F(VoxelVolumeTest, OnlyFacesBetweenOpenVoxelsAndTheOutsideAreBuilt) {
    auto& v = Make({4, 4, 4});
    v.SetVoxel({1, 1, 1}, kWhite, true);
    EXPECT_EQ(Faces(), 6u);
    v.SetVoxel({2, 1, 1}, kWhite, true);
    EXPECT_EQ(Faces(), 10u);
    // A closed voxel hides nothing: the face towards it stays.
    v.SetVoxel({1, 2, 1}, kWhite, false);
    EXPECT_EQ(Faces(), 10u);
    v.Close({2, 1, 1});
    EXPECT_EQ(Faces(), 6u);
    EXPECT_EQ(v.OpenCount(), 1);
}

TEST_F(VoxelVolumeTest, FacesMeetingAcrossAChunkBorderAreCulled) {
    auto& v = Make({32, 4, 4});
    v.SetVoxel({15, 0, 0}, kWhite, true);
    v.SetVoxel({16, 0, 0}, kWhite, true);
    EXPECT_EQ(Faces(), 10u);
    // Each chunk holds five of the six face directions: the shared side is gone from both.
    const auto meshes = v.ChunkMeshes();
    ASSERT_EQ(meshes.size(), 10u);
    for (const auto& chunk : meshes) EXPECT_NE(chunk.facing.x, chunk.mesh->BoundsMin().x < 16.0f ? 1.0f : -1.0f);
}

TEST_F(VoxelVolumeTest, CornersDarkenWhereVoxelsMeet) {
    auto& v = Make({3, 3, 3});
    v.SetGrain(0.0f);
    for (int x = 0; x < 3; ++x) {
        for (int z = 0; z < 3; ++z) v.SetVoxel({x, 0, z}, kWhite, true);
    }
    // A flat floor: its top has nothing in front of it, its sides nothing beside them.
    EXPECT_FLOAT_EQ(Darkest(), 1.0f);
    // A voxel on top: the foot of its sides sees the floor below and the floor beyond.
    v.SetVoxel({1, 1, 1}, kWhite, true);
    EXPECT_FLOAT_EQ(Darkest(), engine::VoxelMesher::kCornerShade[2]);
    // Two walls meeting over a floor corner: the darkest shade.
    v.SetVoxel({0, 1, 1}, kWhite, true);
    v.SetVoxel({1, 1, 0}, kWhite, true);
    EXPECT_FLOAT_EQ(Darkest(), engine::VoxelMesher::kCornerShade[3]);
}

TEST(VoxelGrain, VariesNeighboursWithinItsShareAndStaysFixedPerCell) {
    std::set<float> shades;
    for (int x = 0; x < 8; ++x) {
        const float g = engine::VoxelMesher::Grain({x, 2, 5}, 0.05f);
        EXPECT_NEAR(g, 1.0f, 0.05f + 1e-6f);
        shades.insert(g);
    }
    EXPECT_GT(shades.size(), 3u);
    EXPECT_EQ(engine::VoxelMesher::Grain({3, 1, 4}, 0.05f), engine::VoxelMesher::Grain({3, 1, 4}, 0.05f));
    EXPECT_EQ(engine::VoxelMesher::Grain({3, 1, 4}, 0.0f), 1.0f);
}

// Sampled at the corners of every voxel face, the joined quads give the shade that face has on
// its own: its colour times the corner's shade from the three cells in front of it.
TEST_F(VoxelVolumeTest, JoinedFacesLookAsTheyDidApart) {
    auto& v = Make({8, 5, 8});
    const engine::Color32 grey{180, 180, 180, 255}, red{200, 40, 30, 255};
    for (int x = 0; x < 8; ++x) {
        for (int z = 0; z < 8; ++z) v.SetVoxel({x, 0, z}, grey, true);
    }
    // A wall of two colours with a window, and a step beside it: corners shade in every way.
    for (int x = 1; x < 7; ++x) {
        for (int y = 1; y < 5; ++y) {
            if (!(x == 3 && y == 2)) v.SetVoxel({x, y, 4}, x < 4 ? grey : red, true);
        }
    }
    v.SetVoxel({2, 1, 3}, red, true);
    v.SetVoxel({5, 1, 2}, grey, false);
    EXPECT_LT(Quads() * 3, Faces()) << "flat runs share quads";
    auto solid = [&](const glm::ivec3& c) {
        return glm::all(glm::greaterThanEqual(c, glm::ivec3(0))) && glm::all(glm::lessThan(c, v.Size())) && v.IsOpen(c);
    };
    int checked = 0;
    for (const auto& chunk : v.ChunkMeshes()) {
        const glm::ivec3 n(chunk.facing);
        const int axis = n.x != 0 ? 0 : (n.y != 0 ? 1 : 2);
        glm::ivec3 t1(0), t2(0);
        t1[(axis + 1) % 3] = 1;
        t2[(axis + 2) % 3] = 1;
        const auto& p = chunk.mesh->Positions();
        const auto& col = chunk.mesh->Colors();
        const auto& idx = chunk.mesh->Indices();
        // The interpolated colour at a point of the mesh's plane, or -1 where no triangle lies.
        auto shadeAt = [&](const glm::vec3& q) {
            for (size_t i = 0; i < idx.size(); i += 3) {
                const glm::vec3 p0 = p[idx[i]], e1 = p[idx[i + 1]] - p0, e2 = p[idx[i + 2]] - p0, d = q - p0;
                const float d11 = glm::dot(e1, e1), d12 = glm::dot(e1, e2), d22 = glm::dot(e2, e2);
                const float d1 = glm::dot(d, e1), d2 = glm::dot(d, e2), den = d11 * d22 - d12 * d12;
                const float s = (d22 * d1 - d12 * d2) / den, t = (d11 * d2 - d12 * d1) / den;
                if (s < -1e-4f || t < -1e-4f || s + t > 1.0001f || std::abs(glm::dot(d, glm::vec3(n))) > 1e-4f) continue;
                return col[idx[i]].x * (1 - s - t) + col[idx[i + 1]].x * s + col[idx[i + 2]].x * t;
            }
            return -1.0f;
        };
        for (int z = 0; z < 8; ++z) {
            for (int y = 0; y < 5; ++y) {
                for (int x = 0; x < 8; ++x) {
                    const glm::ivec3 cell(x, y, z), front = cell + n;
                    if (!solid(cell) || solid(front)) continue;
                    const float base = static_cast<float>(v.VoxelColor(cell).r) / 255.0f;
                    for (int su : {-1, 1}) {
                        for (int sv : {-1, 1}) {
                            const glm::ivec3 r = t1 * su, u = t2 * sv;
                            const bool s1 = solid(front + r), s2 = solid(front + u);
                            const int occ = s1 && s2 ? 3 : int(s1) + int(s2) + int(solid(front + r + u));
                            // Just inside the face's corner.
                            const glm::vec3 q = v.LocalCenter(cell) + 0.5f * glm::vec3(n) + 0.49f * glm::vec3(r + u);
                            EXPECT_NEAR(shadeAt(q), base * engine::VoxelMesher::kCornerShade[occ], 0.02f)
                                << "cell " << x << "," << y << "," << z << " facing " << n.x << n.y << n.z;
                            ++checked;
                        }
                    }
                }
            }
        }
    }
    // Every face was found, and the quads cover no more than the faces.
    EXPECT_EQ(checked, static_cast<int>(Faces()) * 4);
}

TEST_F(VoxelVolumeTest, OpeningOneVoxelRebuildsItsChunkAndTheNeighboursItTouches) {
    auto& v = Make({48, 16, 16});
    for (int x = 0; x < 48; ++x) v.SetVoxel({x, 0, 0}, kWhite, false);
    v.RebuildDirtyChunks();
    ASSERT_EQ(v.DirtyChunkCount(), 0);
    v.Open({20, 0, 0});
    EXPECT_EQ(v.DirtyChunkCount(), 1);
    EXPECT_EQ(v.RebuildDirtyChunks(), 1);
    v.Open({31, 0, 0});
    EXPECT_EQ(v.DirtyChunkCount(), 2);
    v.RebuildDirtyChunks();
    // Closing a closed voxel changes nothing that shows.
    v.Close({5, 0, 0});
    EXPECT_EQ(v.DirtyChunkCount(), 0);
}

TEST_F(VoxelVolumeTest, OpenAllShowsEveryHiddenVoxelAndLeavesEmptyCellsEmpty) {
    auto& v = Make({4, 3, 2});
    v.SetVoxel({0, 0, 0}, kWhite, true);
    v.SetVoxel({3, 2, 1}, kWhite, false);
    v.SetVoxel({1, 1, 0}, kWhite, false);
    v.OpenAll();
    EXPECT_EQ(v.OpenCount(), 3);
    EXPECT_TRUE(v.IsOpen({3, 2, 1}));
    EXPECT_FALSE(v.HasVoxel({2, 0, 0}));
    EXPECT_EQ(Faces(), 18u);
}

TEST_F(VoxelVolumeTest, BadCellsAreRefusedWithTheirCoordinates) {
    auto& v = Make({2, 2, 2});
    engine::LogCapture log;
    EXPECT_FALSE(v.Open({1, 1, 1}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "VoxelVolume::Open: no voxel at (1, 1, 1)"));
    try {
        v.SetVoxel({2, 0, -1}, kWhite);
        FAIL() << "expected out_of_range";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("(2, 0, -1)"), std::string::npos) << e.what();
    }
    EXPECT_THROW(v.Resize({0, 1, 1}), std::invalid_argument);
}

TEST_F(VoxelVolumeTest, CellCentresFollowOriginSizeAndTransform) {
    auto& v = Make({2, 2, 2});
    v.SetVoxelSize(2.0f);
    v.SetOrigin({-2, 0, -2});
    v.transform().SetPosition({10, 0, 0});
    EXPECT_EQ(v.LocalCenter({1, 0, 1}), glm::vec3(1, 1, 1));
    EXPECT_EQ(v.WorldCenter({1, 0, 1}), glm::vec3(11, 1, 1));
}

namespace {

// Every triangle of the meshes to draw, with its colours and facing, in a comparable order.
std::multiset<std::vector<float>> Triangles(const VoxelVolume& v) {
    std::multiset<std::vector<float>> out;
    for (const auto& chunk : v.ChunkMeshes()) {
        const auto& m = *chunk.mesh;
        for (size_t i = 0; i < m.Indices().size(); i += 3) {
            std::vector<float> t{chunk.facing.x, chunk.facing.y, chunk.facing.z};
            for (int k = 0; k < 3; ++k) {
                const uint32_t at = m.Indices()[i + k];
                const glm::vec3 p = m.Positions()[at];
                const engine::Color c = m.Colors()[at];
                t.insert(t.end(), {p.x, p.y, p.z, c.x, c.y, c.z, c.w});
            }
            out.insert(t);
        }
    }
    return out;
}

}  // namespace

// A region of chunk layers that has stopped changing is drawn as one mesh per direction holding
// exactly its chunks' faces; a change draws its chunks one by one again at once, until it settles.
TEST_F(VoxelVolumeTest, SettledRegionsAreDrawnAsOneMeshPerDirection) {
    auto& v = Make({40, 48, 20});
    const int lastLayer = 47;
    for (int x = 0; x < 40; ++x) {
        v.SetVoxel({x, 0, 3}, kWhite, true);
        v.SetVoxel({x, 20, 18}, kWhite, true);
        v.SetVoxel({x, lastLayer, 0}, kWhite, true);
    }
    v.RebuildDirtyChunks();
    ASSERT_EQ(v.SettledRegionCount(), 0);
    const auto apart = Triangles(v);
    const size_t chunkMeshes = v.ChunkMeshes().size();
    for (int64_t i = 1; i < VoxelVolume::kSettleRebuilds; ++i) v.RebuildDirtyChunks();
    EXPECT_EQ(v.SettledRegionCount(), 0) << "not before it has been still long enough";
    v.RebuildDirtyChunks();
    EXPECT_EQ(v.SettledRegionCount(), 2);
    EXPECT_EQ(Triangles(v), apart) << "the same faces, shades and facings";
    EXPECT_LE(v.ChunkMeshes().size(), 2u * 6u);
    EXPECT_LT(v.ChunkMeshes().size(), chunkMeshes);
    std::set<std::tuple<float, float, float, float>> directions;
    for (const auto& m : v.ChunkMeshes()) directions.insert({m.facing.x, m.facing.y, m.facing.z, m.mesh->BoundsMin().y});
    EXPECT_EQ(directions.size(), v.ChunkMeshes().size()) << "one mesh per region and direction";

    // A voxel placed in the lower region: that region is drawn chunk by chunk the same frame.
    v.SetVoxel({5, 1, 3}, kWhite, true);
    v.RebuildDirtyChunks();
    EXPECT_EQ(v.SettledRegionCount(), 1);
    EXPECT_GT(Triangles(v).size(), apart.size()) << "the new voxel shows at once";
    v.SetVoxel({5, 1, 3}, kWhite, false);
    v.RebuildDirtyChunks();
    EXPECT_EQ(Triangles(v), apart) << "closed again, the faces are those of before";
    for (int64_t i = 0; i < VoxelVolume::kSettleRebuilds; ++i) v.RebuildDirtyChunks();
    EXPECT_EQ(v.SettledRegionCount(), 2);
    EXPECT_EQ(Triangles(v), apart);
}
