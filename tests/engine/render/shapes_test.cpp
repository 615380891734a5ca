// Procedural site meshes: closed, wound outward, the size their owners scale, shaded as meant.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/render/mesh_builder.h"
#include "engine/render/shapes.h"

using engine::Mesh;

namespace {

// Volume by the divergence theorem; clockwise-outward meshes (as Mesh::Cube) give a positive one.
float SignedVolume(const Mesh& mesh) {
    const auto& p = mesh.Positions();
    const auto& idx = mesh.Indices();
    float v = 0.0f;
    for (size_t i = 0; i < idx.size(); i += 3) v += glm::dot(p[idx[i]], glm::cross(p[idx[i + 1]], p[idx[i + 2]]));
    return v / 6.0f;
}

// Every triangle's winding agrees with the normals stored at its corners.
void ExpectWindingMatchesNormals(const Mesh& mesh, const char* name) {
    const auto& p = mesh.Positions();
    const auto& idx = mesh.Indices();
    ASSERT_EQ(idx.size() % 3, 0u) << name;
    for (size_t i = 0; i < idx.size(); i += 3) {
        const glm::vec3 face = glm::cross(p[idx[i + 1]] - p[idx[i]], p[idx[i + 2]] - p[idx[i]]);
        if (glm::length(face) < 1e-7f) continue;
        for (int k = 0; k < 3; ++k) {
            ASSERT_GT(glm::dot(face, mesh.Normals()[idx[i + k]]), 0.0f) << name << " triangle " << i / 3;
        }
    }
}

}  // namespace

TEST(Shapes, ClosedSolidsWoundOutward) {
    ASSERT_NEAR(SignedVolume(*Mesh::Cube()), 1.0f, 1e-4f) << "the sign convention";
    const float plankArea = 1.0f - 4 * 0.04f;
    struct Case {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        float volume;
        float tolerance;
    };
    engine::MeshBuilder round;
    round.AddEllipsoid({0, 0, 0}, {1, 2, 1}, 10, 16, {1, 1, 1, 1});
    round.AddCylinder({5, 0, 0}, 2, 1, 0.5f, 16, {1, 1, 1, 1});
    const Case cases[] = {
        // Each edge loses a prism of b * b / 2 by 1 - 2b, each corner five sixths of b cubed.
        {"block", engine::Shapes::Block(1.0f, 0.1f), 1.0f - 12 * 0.005f * 0.8f - 8 * 0.001f * 5 / 6, 1e-4f},
        {"plate", engine::Shapes::PlankPlate(5, false), plankArea, 1e-4f},
        {"diagonal plate", engine::Shapes::PlankPlate(7, true), 0.0f, 0.0f},
        {"beam", engine::Shapes::Beam(), 1.0f - 2 * 0.18f * 0.18f, 1e-4f},
        // The far cuts have no gaps or cut edges: the whole unit cube.
        {"far plate", engine::Shapes::FarPlankPlate(5, false), 1.0f, 1e-4f},
        {"far diagonal plate", engine::Shapes::FarPlankPlate(7, true), 1.0f, 1e-4f},
        {"ellipsoid and cylinder", round.Build(), 4.18879f * 2 + 3.66519f, 0.6f},
    };
    for (const Case& c : cases) {
        ExpectWindingMatchesNormals(*c.mesh, c.name);
        const float v = SignedVolume(*c.mesh);
        EXPECT_GT(v, 0.5f) << c.name;
        if (c.tolerance > 0.0f) {
            EXPECT_NEAR(v, c.volume, c.tolerance) << c.name;
        }
    }
}

TEST(Shapes, RoundPartsSpendNoTrianglesOnNothing) {
    auto build = [](auto add) {
        engine::MeshBuilder b;
        add(b);
        return b.Build();
    };
    const engine::Color white(1.0f);
    const auto ball = build([&](engine::MeshBuilder& b) { b.AddEllipsoid({0, 0, 0}, glm::vec3(1.0f), 4, 6, white); });
    // Two triangles per quad, less the pole ones without area.
    EXPECT_EQ(ball->Indices().size() / 3, 4u * 6u * 2u - 2u * 6u);
    const auto& p = ball->Positions();
    const auto& idx = ball->Indices();
    for (size_t i = 0; i < idx.size(); i += 3) {
        EXPECT_GT(glm::length(glm::cross(p[idx[i + 1]] - p[idx[i]], p[idx[i + 2]] - p[idx[i]])), 1e-6f) << i / 3;
    }
    const auto dome = build([&](engine::MeshBuilder& b) { b.AddEllipsoid({0, 1, 0}, glm::vec3(1.0f), 2, 6, white, true); });
    EXPECT_NEAR(dome->BoundsMin().y, 1.0f, 1e-5f);
    EXPECT_NEAR(dome->BoundsMax().y, 2.0f, 1e-5f);
    ExpectWindingMatchesNormals(*dome, "dome");
    const auto open = build([&](engine::MeshBuilder& b) { b.AddCylinder({0, 0, 0}, 1, 1, 1, 6, white, false); });
    EXPECT_EQ(open->Indices().size() / 3, 12u);
    for (const auto& n : open->Normals()) EXPECT_NEAR(n.y, 0.0f, 1e-5f) << "no caps";
}

TEST(Shapes, PlatesAndBeamsFillTheUnitCubeTheirPartScales) {
    // The six-plank diagonal plate cuts through the square's corners: its caps once came out
    // wound inward, a hole seen from above.
    const std::pair<const char*, std::shared_ptr<Mesh>> parts[] = {
        {"plate", engine::Shapes::PlankPlate(4, false)},
        {"diagonal plate", engine::Shapes::PlankPlate(6, true)},
        {"far plate", engine::Shapes::FarPlankPlate(4, false)},
        {"far diagonal plate", engine::Shapes::FarPlankPlate(6, true)},
        {"beam", engine::Shapes::Beam()},
        {"far beam", engine::Shapes::FarBeam()},
        {"block", engine::Shapes::Block(1.0f, 0.08f)}};
    for (const auto& [name, mesh] : parts) {
        ExpectWindingMatchesNormals(*mesh, name);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(mesh->BoundsMin()[axis], -0.5f, 1e-4f) << name;
            EXPECT_NEAR(mesh->BoundsMax()[axis], 0.5f, 1e-4f) << name;
        }
    }
    // Neighbouring planks differ in tone so the plate reads as boards.
    const auto plate = engine::Shapes::PlankPlate(3, false);
    EXPECT_NE(plate->Colors().front(), plate->Colors().back());
}

// From afar a plate still reads as boards: the top shows each plank's tone where the plank lies.
TEST(Shapes, FarPlatesKeepThePlankTonesOnFewerTriangles) {
    for (bool diagonal : {false, true}) {
        const auto near = engine::Shapes::PlankPlate(4, diagonal), far = engine::Shapes::FarPlankPlate(4, diagonal);
        EXPECT_LE(far->Indices().size() * 2, near->Indices().size()) << diagonal;
        ExpectWindingMatchesNormals(*far, "far plate");
        auto topTone = [](const Mesh& mesh, const glm::vec2& at) {
            const auto& p = mesh.Positions();
            const auto& idx = mesh.Indices();
            for (size_t i = 0; i < idx.size(); i += 3) {
                const glm::vec3 a = p[idx[i]], b = p[idx[i + 1]], c = p[idx[i + 2]];
                if (mesh.Normals()[idx[i]].y < 0.5f) continue;
                // Barycentric test in the xz plane.
                const glm::vec2 v0(b.x - a.x, b.z - a.z), v1(c.x - a.x, c.z - a.z), v2(at.x - a.x, at.y - a.z);
                const float d = v0.x * v1.y - v1.x * v0.y;
                const float u = (v2.x * v1.y - v1.x * v2.y) / d, v = (v0.x * v2.y - v2.x * v0.y) / d;
                if (u >= 0.0f && v >= 0.0f && u + v <= 1.0f) return mesh.Colors()[idx[i]].x;
            }
            return -1.0f;
        };
        // Points inside each plank, clear of the near plate's gaps.
        for (float t : {-0.37f, -0.12f, 0.12f, 0.37f}) {
            const glm::vec2 at = diagonal ? glm::vec2(t, t) : glm::vec2(0.1f, t);
            const float want = topTone(*near, at);
            ASSERT_GT(want, 0.0f) << "a plank under " << t;
            EXPECT_FLOAT_EQ(topTone(*far, at), want) << diagonal << " at " << t;
        }
    }
}

TEST(Shapes, GroundIsAFlatGridLighterInTheMiddle) {
    const auto ground = engine::Shapes::Ground(100.0f, 10);
    EXPECT_EQ(ground->VertexCount(), 121u);
    EXPECT_EQ(ground->Indices().size(), 10u * 10u * 6u);
    ExpectWindingMatchesNormals(*ground, "ground");
    EXPECT_EQ(ground->BoundsMin(), glm::vec3(-50, 0, -50));
    EXPECT_EQ(ground->BoundsMax(), glm::vec3(50, 0, 50));
    const engine::Color centre = ground->Colors()[60], corner = ground->Colors()[0];
    // Meadow patches shade it by a few per cent at most.
    EXPECT_GT(centre.x, 0.92f);
    EXPECT_LE(centre.x, 1.0f);
    EXPECT_LT(corner.x, 0.85f);
    EXPECT_EQ(corner.x, corner.y) << "shading only, the material gives the hue";
}

// Each tile holds the whole ground's cells in its range, the same points in the same tones, and
// the tiles together cover it once.
TEST(Shapes, GroundTilesAreTheWholeGroundCutUp) {
    const auto whole = engine::Shapes::Ground(100.0f, 10);
    size_t triangles = 0;
    for (const glm::ivec2 from : {glm::ivec2(0, 0), glm::ivec2(4, 0), glm::ivec2(0, 4), glm::ivec2(4, 4)}) {
        const glm::ivec2 to = glm::min(from + 4, glm::ivec2(10)) + glm::ivec2(from.x == 4 ? 2 : 0, from.y == 4 ? 2 : 0);
        const auto tile = engine::Shapes::GroundTile(100.0f, 10, from, to);
        ExpectWindingMatchesNormals(*tile, "ground tile");
        const int row = to.x - from.x + 1;
        ASSERT_EQ(tile->VertexCount(), static_cast<size_t>(row * (to.y - from.y + 1)));
        for (size_t k = 0; k < tile->VertexCount(); ++k) {
            const int i = from.x + static_cast<int>(k) % row, j = from.y + static_cast<int>(k) / row;
            const size_t at = static_cast<size_t>(j * 11 + i);
            EXPECT_EQ(tile->Positions()[k], whole->Positions()[at]) << i << ", " << j;
            EXPECT_EQ(tile->Colors()[k], whole->Colors()[at]) << i << ", " << j;
        }
        triangles += tile->Indices().size() / 3;
    }
    EXPECT_EQ(triangles, whole->Indices().size() / 3);
}

// The blob shadow's disc: faces up, covers the unit circle once, dark in the middle, gone at the rim.
TEST(Shapes, SoftDiscFadesFromItsMiddleToNothingAtTheRim) {
    for (int segments : {3, 6, 10}) {
        const auto disc = engine::Shapes::SoftDisc(segments);
        ExpectWindingMatchesNormals(*disc, "soft disc");
        const auto& p = disc->Positions();
        const auto& idx = disc->Indices();
        float area = 0.0f;
        for (size_t i = 0; i < idx.size(); i += 3) {
            area += 0.5f * glm::length(glm::cross(p[idx[i + 1]] - p[idx[i]], p[idx[i + 2]] - p[idx[i]]));
        }
        const float polygon = 0.5f * static_cast<float>(segments) * std::sin(6.2831853f / static_cast<float>(segments));
        EXPECT_NEAR(area, polygon, 1e-4f) << segments << " segments: the rim polygon, covered once";
        for (size_t i = 0; i < p.size(); ++i) {
            const float r = glm::length(p[i]), alpha = disc->Colors()[i].w;
            EXPECT_FLOAT_EQ(p[i].y, 0.0f);
            if (r < 1e-6f) EXPECT_FLOAT_EQ(alpha, 1.0f) << "the middle";
            else if (r > 0.999f) EXPECT_FLOAT_EQ(alpha, 0.0f) << "the rim";
            else EXPECT_GT(alpha, 0.5f) << "the inner ring keeps most of the darkness";
        }
    }
}
