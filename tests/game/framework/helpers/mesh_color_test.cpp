// Reading and setting the vertex colours of a renderer's mesh.
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/runtime/runtime.h"
#include "game/framework/helpers/pello_color_extensions.h"

using C = PelloColorExtensions;

namespace {

// An empty component that is not the renderer, so ChangeMeshColor has to find the renderer through
// the game object they share.
struct Other : engine::Behaviour {};

}  // namespace

// White is the answer for a null renderer, for a renderer without a mesh and for a mesh without
// colours.
TEST(MeshColor, WhiteUnlessTheMeshHasColours) {
    engine::Runtime runtime;
    auto* renderer = engine::GameObject::Create("cube")->AddComponent<engine::MeshRenderer>();
    EXPECT_EQ(C::GetMeshColor(nullptr), glm::vec4(1));
    EXPECT_EQ(C::GetMeshColor(renderer), glm::vec4(1));
    renderer->SetMesh(engine::Mesh::Cube());
    EXPECT_EQ(C::GetMeshColor(renderer), glm::vec4(1));
    std::vector<engine::Color> colours(renderer->GetMesh()->VertexCount(), {0, 1, 0, 1});
    // Only vertex 0 differs from the green of the rest, so the result shows that the first vertex
    // is read and that nothing is averaged.
    colours[0] = {0.2f, 0.3f, 0.4f, 1};
    renderer->GetMesh()->SetColors(colours);
    EXPECT_EQ(C::GetMeshColor(renderer), glm::vec4(0.2f, 0.3f, 0.4f, 1));
}

TEST(MeshColor, ChangeMakesOneColourPerVertexThroughAnyComponentOfTheObject) {
    engine::Runtime runtime;
    engine::GameObject* cube = engine::GameObject::Create("cube");
    auto* renderer = cube->AddComponent<engine::MeshRenderer>();
    auto* other = cube->AddComponent<Other>();
    // Without a mesh the change does nothing, and it must not create one.
    C::ChangeMeshColor(*other, {1, 0, 0, 1});
    EXPECT_EQ(renderer->GetMesh(), nullptr);

    renderer->SetMesh(engine::Mesh::Cube());
    // The cube starts with no colours, so the change has to build a list of VertexCount entries;
    // there is nothing to overwrite.
    ASSERT_TRUE(renderer->GetMesh()->Colors().empty());
    C::ChangeMeshColor(*other, {1, 0, 0, 1});
    const auto& colours = renderer->GetMesh()->Colors();
    ASSERT_EQ(colours.size(), renderer->GetMesh()->VertexCount());
    for (const auto& c : colours) EXPECT_EQ(c, engine::Color(1, 0, 0, 1));
    // A null component and an object without a renderer are both ignored; these two calls pass by
    // returning.
    C::ChangeMeshColor(nullptr, {0, 0, 0, 1});
    C::ChangeMeshColor(*engine::GameObject::Create("bare")->AddComponent<Other>(), {0, 0, 0, 1});
}
