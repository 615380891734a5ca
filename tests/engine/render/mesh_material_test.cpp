// Mesh shapes and change tracking, material copies, texture pixels.
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

using engine::Mesh;

TEST(Mesh, ShapesWindClockwiseSeenFromOutside) {
    const std::shared_ptr<Mesh> shapes[] = {Mesh::Cube(), Mesh::Box({2, 3, 4}), Mesh::Plane(2, 2),
                                            Mesh::Cylinder(1, 2, 7)};
    for (const auto& mesh : shapes) {
        // A fatal check, because the loop below reads idx[i + 1] and idx[i + 2] without testing
        // the bounds.
        ASSERT_EQ(mesh->Indices().size() % 3, 0u);
        const auto& p = mesh->Positions();
        const auto& idx = mesh->Indices();
        for (size_t i = 0; i < idx.size(); i += 3) {
            // Clockwise in a left-handed frame: the edge cross product follows the stored normal.
            const glm::vec3 face = glm::cross(p[idx[i + 1]] - p[idx[i]], p[idx[i + 2]] - p[idx[i]]);
            // Only the sign matters, so the cross product is not normalized; a triangle with no
            // area gives zero and fails too.
            EXPECT_GT(glm::dot(face, mesh->Normals()[idx[i]]), 0.0f) << "triangle " << i / 3;
        }
    }
}

TEST(Mesh, BoxBoundsAndVertexColours) {
    auto box = Mesh::Box({2, 4, 6});
    // Six faces with four corners each: the box's 8 corners are repeated so that every face can
    // have its own normals.
    EXPECT_EQ(box->VertexCount(), 24u);
    EXPECT_EQ(box->BoundsMin(), glm::vec3(-1, -2, -3));
    EXPECT_EQ(box->BoundsMax(), glm::vec3(1, 2, 3));
    const uint64_t before = box->Version();
    box->SetAllColors({1, 0, 0, 1});
    EXPECT_GT(box->Version(), before);
    // This is a copy, so the edit reaches the mesh only through SetColors; index 2 then shows that
    // the neighbouring vertex kept its red.
    auto colours = box->Colors();
    colours[3] = {0, 1, 0, 1};
    box->SetColors(colours);
    EXPECT_EQ(box->Colors()[3], engine::Color(0, 1, 0, 1));
    EXPECT_EQ(box->Colors()[2], engine::Color(1, 0, 0, 1));
    // A last argument of 7 is accepted in the winding test, while 2 is rejected.
    EXPECT_THROW(Mesh::Cylinder(1, 1, 2), std::invalid_argument);
}

TEST(Mesh, RecalculatedNormalsPointOutOfTheBox) {
    auto box = Mesh::Cube();
    // Copied before the recalculation; a reference could end up comparing the new normals with
    // themselves.
    const auto expected = box->Normals();
    box->RecalculateNormals();
    // For unit vectors a dot product of 1 means the same direction, while a normal turned inward
    // would give -1.
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(glm::dot(box->Normals()[i], expected[i]), 1.0f, 1e-5f);
}

TEST(Material, CopiesAreIndependentOfTheirTemplate) {
    engine::Material base("Voxel", {1, 1, 1, 1});
    base.SetMainTexture(std::make_shared<engine::Texture>(2, 2));
    base.SetMainTextureOffset({0, 0.25f});
    auto copy = engine::Material::CopyOf(base);
    copy->SetColor({0.2f, 0.4f, 0.6f, 1});
    EXPECT_EQ(base.GetColor(), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(copy->Name(), "Voxel");
    // The texture is shared by pointer, not duplicated, whereas the colour and the id belong to
    // each material.
    EXPECT_EQ(copy->MainTexture(), base.MainTexture());
    EXPECT_EQ(copy->MainTextureOffset(), glm::vec2(0, 0.25f));
    EXPECT_NE(copy->Id(), base.Id());
}

TEST(Texture, PixelsRowByRowFromTheBottom) {
    engine::Texture t(3, 2);
    std::vector<engine::Color32> pixels(6);
    // Red holds the pixel's own index, y * 3 + x, so (2, 0) must read 2 and (0, 1) must read 3.
    for (uint8_t i = 0; i < 6; ++i) pixels[i] = {i, 0, 0, 255};
    t.SetPixels(pixels);
    EXPECT_EQ(t.GetPixel(2, 0).r, 2);
    EXPECT_EQ(t.GetPixel(0, 1).r, 3);
    // Taken after SetPixels, so the increase checked below comes from Apply alone.
    const uint64_t version = t.Version();
    t.Apply();
    EXPECT_GT(t.Version(), version);
    EXPECT_THROW(t.SetPixels(std::vector<engine::Color32>(5)), std::invalid_argument);
    // Column 3 is one past the end of the row; it must throw rather than run on into index 3,
    // which is pixel (0, 1).
    EXPECT_THROW(t.GetPixel(3, 0), std::out_of_range);
    EXPECT_THROW(engine::Texture(0, 4), std::invalid_argument);
}
