// Merged still meshes: faces sorted by direction, shading kept, pressed pairs dropped.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_merger.h"

namespace engine {
namespace {

// The side a triangle is drawn from, as MeshBuilder winds its faces.
glm::vec3 FrontOf(const Mesh& mesh, size_t triangle) {
    const auto& p = mesh.Positions();
    const auto& i = mesh.Indices();
    const glm::vec3 a = p[i[3 * triangle]], b = p[i[3 * triangle + 1]], c = p[i[3 * triangle + 2]];
    return glm::normalize(glm::cross(b - a, c - a));
}

std::shared_ptr<Mesh> Box() {
    MeshBuilder b;
    b.AddBox({0, 0, 0}, {1, 1, 1}, Color(1.0f));
    return b.Build();
}

TEST(MeshMerger, SplitsABoxIntoItsSixDirectionsWithEveryFaceTurnedItsWay) {
    MeshMerger merger;
    merger.Add(*Box(), glm::translate(glm::mat4(1.0f), {3, 0, 0}));
    const auto pieces = merger.Build();
    ASSERT_EQ(pieces.size(), 6u);
    for (const auto& piece : pieces) {
        ASSERT_EQ(piece.mesh->Indices().size(), 6u);
        for (size_t t = 0; t < 2; ++t) EXPECT_GT(glm::dot(FrontOf(*piece.mesh, t), piece.facing), 0.999f);
        for (const glm::vec3& n : piece.mesh->Normals()) EXPECT_GT(glm::dot(n, piece.facing), 0.999f);
        EXPECT_NEAR(glm::dot(piece.mesh->BoundsMax() - glm::vec3(3, 0, 0), piece.facing), 0.5f, 1e-6f);
    }
}
size_t Triangles(const std::vector<MeshMerger::Piece>& pieces) {
    size_t n = 0;
    for (const auto& piece : pieces) n += piece.mesh->Indices().size() / 3;
    return n;
}

// Boxes in a row along x, each of size `size`, `gap` apart (zero: pressed together).
std::vector<MeshMerger::Piece> Row(int boxes, const glm::vec3& size, float gap, size_t& dropped) {
    MeshMerger merger;
    const auto box = Box();
    for (int i = 0; i < boxes; ++i) {
        const glm::vec3 at(static_cast<float>(i) * (size.x + gap), 4.0f, -17.0f);
        merger.Add(*box, glm::scale(glm::translate(glm::mat4(1.0f), at), size));
    }
    auto pieces = merger.Build();
    dropped = merger.DroppedFaces();
    return pieces;
}

TEST(MeshMerger, FacesPressedTogetherGoAndAllOthersStay) {
    struct Case {
        int boxes;
        glm::vec3 size;
        float gap;
        size_t dropped;
    };
    // Plates laid end to end as the decks lay them; a gap or a lone box keeps every face.
    for (const Case& c : {Case{1, {2, 0.2f, 1}, 0.0f, 0}, Case{2, {2, 0.2f, 1}, 0.0f, 2}, Case{4, {2, 0.2f, 1}, 0.0f, 6},
                          Case{3, {1, 0.2f, 2}, 0.0f, 4}, Case{2, {2, 0.2f, 1}, 0.01f, 0}}) {
        size_t dropped = 0;
        const auto pieces = Row(c.boxes, c.size, c.gap, dropped);
        EXPECT_EQ(dropped, c.dropped) << c.boxes << " gap " << c.gap;
        EXPECT_EQ(Triangles(pieces), static_cast<size_t>(c.boxes) * 12 - 2 * c.dropped) << c.boxes;
    }
}

TEST(MeshMerger, FacesOfDifferentSizesOrTheSameWayBothStay) {
    MeshMerger merger;
    const auto box = Box();
    // A small box against a big one's side: the big face is still seen round it.
    merger.Add(*box, glm::mat4(1.0f));
    merger.Add(*box, glm::scale(glm::translate(glm::mat4(1.0f), {0.75f, 0, 0}), glm::vec3(0.5f)));
    // Two equal boxes in one place: their faces point the same ways.
    merger.Add(*box, glm::translate(glm::mat4(1.0f), {5, 0, 0}));
    merger.Add(*box, glm::translate(glm::mat4(1.0f), {5, 0, 0}));
    EXPECT_EQ(Triangles(merger.Build()), 48u);
    EXPECT_EQ(merger.DroppedFaces(), 0u);
}

TEST(MeshMerger, TurnedAndStretchedPartsShadeAsTheShaderTurnsTheirNormals) {
    MeshMerger merger;
    MeshBuilder b;
    // A square across the direction (0.6, 0, 0.8).
    b.AddPolygon({{0, 0, 0}, {0.8f, 0, -0.6f}, {0.8f, 1, -0.6f}, {0, 1, 0}}, {0.6f, 0, 0.8f}, Color(0.5f));
    const glm::mat4 model = glm::scale(glm::rotate(glm::mat4(1.0f), glm::radians(30.0f), {0, 1, 0}), {3, 1, 0.5f});
    merger.Add(*b.Build(), model);
    const auto pieces = merger.Build();
    ASSERT_EQ(pieces.size(), 1u);
    const glm::mat3 turn(model);
    const glm::vec3 scale2(glm::dot(turn[0], turn[0]), glm::dot(turn[1], turn[1]), glm::dot(turn[2], turn[2]));
    const glm::vec3 expected = glm::normalize(turn * (glm::vec3(0.6f, 0, 0.8f) / scale2));
    for (const glm::vec3& n : pieces[0].mesh->Normals()) EXPECT_LT(glm::length(n - expected), 1e-5f);
    // Leaning from +z by less than 45 degrees: in the piece of +z with that spread.
    EXPECT_EQ(pieces[0].facing, glm::vec3(0, 0, 1));
    EXPECT_NEAR(pieces[0].spread, glm::length(expected - glm::vec3(0, 0, 1)), 1e-3f);
    EXPECT_EQ(pieces[0].mesh->Colors()[0], Color(0.5f));
}

}  // namespace
}  // namespace engine
