// Voxel chunk meshes: only exposed faces of open voxels, corner shading, and which chunks rebuild.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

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
    // Faces over all chunks after bringing them up to date.
    size_t Faces() {
        volume_->RebuildDirtyChunks();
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

TEST_F(VoxelVolumeTest, GrainVariesNeighboursButKeepsEachVoxelsHue) {
    auto& v = Make({8, 1, 1});
    for (int x = 0; x < 8; ++x) v.SetVoxel({x, 0, 0}, {200, 100, 50, 255}, true);
    v.RebuildDirtyChunks();
    std::set<float> shades;
    const auto top = v.ChunkMeshes()[2];
    ASSERT_EQ(top.facing, glm::vec3(0, 1, 0));
    for (const auto& c : top.mesh->Colors()) {
        shades.insert(c.x);
        EXPECT_NEAR(c.y / c.x, 0.5f, 1e-4f);
        EXPECT_NEAR(c.x, 200.0f / 255.0f, 200.0f / 255.0f * VoxelVolume::kDefaultGrain + 1e-4f);
    }
    EXPECT_GT(shades.size(), 3u);
    EXPECT_EQ(engine::VoxelMesher::Grain({3, 1, 4}, 0.05f), engine::VoxelMesher::Grain({3, 1, 4}, 0.05f));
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
