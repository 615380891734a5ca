// Props as stacked boxes: voxel-like, like the buildings, and a few dozen triangles each.
#include "game/scenes/site_dressing_meshes.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/mesh_builder.h"
#include "game/scenes/site_dressing_layout.h"

namespace {

using engine::Color;

// Builds each prop by adding plain coloured boxes, or flat rectangles for the road, to a fresh
// builder and returning the mesh it makes. Every model is centred on x and z or nearly so, rests
// on y = 0 and grows upward, so a prop's ground position can serve as its origin. The sizes are
// tied by hand to HalfSize in the layout, which tests free ground and camera views with those
// numbers and never looks at the mesh. A model made wider or taller here needs the same change
// there.
const Color kTrunk{0.47f, 0.32f, 0.2f, 1.0f};
const Color kLeaf{0.38f, 0.64f, 0.24f, 1.0f};
const Color kLeafLight{0.5f, 0.74f, 0.3f, 1.0f};
const Color kNeedle{0.2f, 0.46f, 0.3f, 1.0f};
const Color kNeedleLight{0.26f, 0.55f, 0.34f, 1.0f};
const Color kWall{0.96f, 0.8f, 0.32f, 1.0f};
const Color kRoof{0.36f, 0.38f, 0.42f, 1.0f};
const Color kDoor{0.3f, 0.43f, 0.62f, 1.0f};
const Color kGlass{0.72f, 0.88f, 0.96f, 1.0f};
const Color kRail{0.8f, 0.6f, 0.38f, 1.0f};
const Color kPost{0.58f, 0.4f, 0.24f, 1.0f};
const Color kAsphalt{0.42f, 0.43f, 0.46f, 1.0f};
const Color kKerb{0.82f, 0.82f, 0.78f, 1.0f};
const Color kPaint{0.96f, 0.95f, 0.9f, 1.0f};
// Above the ground far enough that depth never mixes them up in the distance.
constexpr float kRoadTop = 0.06f;
// Dashes lie on top of the asphalt, so they need their own height, 0.04 above it. It equals the
// road's height of 0.1 in the layout.
constexpr float kPaintTop = 0.1f;
constexpr float kDashLength = 2.6f;
constexpr float kDashEvery = 7.0f;

// A box without its bottom face: props stand on the ground and the camera is always above it.
void AddBlock(engine::MeshBuilder& b, const glm::vec3& c, const glm::vec3& size, const Color& color) {
    // c is the middle of the block, not its foot: a block standing on the ground needs c.y at half
    // its height, as the trunk of 2.0 centred at 1.0 does.
    const glm::vec3 lo = c - 0.5f * size, hi = c + 0.5f * size;
    b.AddPolygon({{lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}}, {0, 1, 0}, color);
    // Opposite sides list their corners in the same order, so winding alone does not tell which
    // way a face looks; the normal passed with it does.
    b.AddPolygon({{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z}}, {0, 0, -1}, color);
    b.AddPolygon({{lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}}, {0, 0, 1}, color);
    b.AddPolygon({{lo.x, lo.y, lo.z}, {lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, hi.y, lo.z}}, {-1, 0, 0}, color);
    b.AddPolygon({{hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z}}, {1, 0, 0}, color);
}

// A flat rectangle facing up at height y.
void AddFlat(engine::MeshBuilder& b, float x0, float x1, float z0, float z1, float y, const Color& color) {
    b.AddPolygon({{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}}, {0, 1, 0}, color);
}

}  // namespace

std::shared_ptr<engine::Mesh> SiteDressingMeshes::Tree() {
    engine::MeshBuilder b;
    AddBlock(b, {0.0f, 1.0f, 0.0f}, {0.6f, 2.0f, 0.6f}, kTrunk);
    // The crown spans 1.8 to 4.4 and sinks 0.2 over the trunk's top at 2.0, so no gap shows. The
    // cap above is off centre but reaches only x = 1.3, inside the crown's 1.6.
    AddBlock(b, {0.0f, 3.1f, 0.0f}, {3.2f, 2.6f, 3.2f}, kLeaf);
    AddBlock(b, {0.3f, 4.8f, -0.2f}, {2.0f, 1.2f, 2.0f}, kLeafLight);
    return b.Build();
}

std::shared_ptr<engine::Mesh> SiteDressingMeshes::Pine() {
    engine::MeshBuilder b;
    AddBlock(b, {0.0f, 0.7f, 0.0f}, {0.5f, 1.4f, 0.5f}, kTrunk);
    // Each tier starts a little below the top of the one under it: this one ends at 2.45 and the
    // next begins at 2.4. Moving one tier alone can open a gap.
    AddBlock(b, {0.0f, 1.8f, 0.0f}, {3.4f, 1.3f, 3.4f}, kNeedle);
    AddBlock(b, {0.0f, 3.0f, 0.0f}, {2.5f, 1.2f, 2.5f}, kNeedleLight);
    AddBlock(b, {0.0f, 4.1f, 0.0f}, {1.6f, 1.1f, 1.6f}, kNeedle);
    AddBlock(b, {0.0f, 5.1f, 0.0f}, {0.8f, 1.0f, 0.8f}, kNeedleLight);
    return b.Build();
}

std::shared_ptr<engine::Mesh> SiteDressingMeshes::Bush() {
    engine::MeshBuilder b;
    AddBlock(b, {0.0f, 0.55f, 0.0f}, {2.0f, 1.1f, 1.8f}, kLeaf);
    AddBlock(b, {0.2f, 1.3f, 0.1f}, {1.2f, 0.6f, 1.1f}, kLeafLight);
    return b.Build();
}

std::shared_ptr<engine::Mesh> SiteDressingMeshes::Hut() {
    engine::MeshBuilder b;
    AddBlock(b, {0.0f, 0.15f, 0.0f}, {5.8f, 0.3f, 4.2f}, kRoof);
    AddBlock(b, {0.0f, 1.65f, 0.0f}, {5.6f, 2.7f, 4.0f}, kWall);
    // The roof rests on the walls' top at 3.0 and ends at 3.4. It overhangs them by 0.2 all round,
    // which makes it the hut's widest part.
    AddBlock(b, {0.0f, 3.2f, 0.0f}, {6.0f, 0.4f, 4.4f}, kRoof);
    // Door and windows stand a little proud of the front wall.
    AddBlock(b, {-1.6f, 1.3f, -2.02f}, {1.1f, 2.0f, 0.1f}, kDoor);
    for (float x : {0.3f, 1.8f}) AddBlock(b, {x, 1.9f, -2.02f}, {1.0f, 0.8f, 0.1f}, kGlass);
    // The wall's side is at x = 2.8 and this pane reaches 2.87, so the two faces never share a
    // plane and flicker.
    AddBlock(b, {2.82f, 1.9f, 0.0f}, {0.1f, 0.8f, 1.4f}, kGlass);
    return b.Build();
}

std::shared_ptr<engine::Mesh> SiteDressingMeshes::Fence() {
    engine::MeshBuilder b;
    const float half = 0.5f * SiteDressingLayout::kFenceLength;
    // One post per piece: the next piece's post closes the run.
    AddBlock(b, {-half + 0.15f, 0.65f, 0.0f}, {0.26f, 1.3f, 0.26f}, kPost);
    // Rails run the full piece length, from -2 to 2, so pieces set one fence length apart meet end
    // to end.
    for (float y : {0.5f, 1.0f}) AddBlock(b, {0.0f, y, 0.0f}, {2.0f * half, 0.16f, 0.1f}, kRail);
    return b.Build();
}

std::shared_ptr<engine::Mesh> SiteDressingMeshes::Road(float length) {
    engine::MeshBuilder b;
    const float w = 0.5f * SiteDressingLayout::kRoadWidth, l = 0.5f * length;
    AddFlat(b, -w + 0.3f, w - 0.3f, -l, l, kRoadTop, kAsphalt);
    // Each kerb is 0.6 wide and centred on the road's edge, so it starts where the asphalt stops,
    // at 3.2, and ends at 3.8.
    for (float side : {-1.0f, 1.0f}) AddFlat(b, side * w - 0.3f, side * w + 0.3f, -l, l, kPaintTop, kKerb);
    // A dash is laid only if it fits whole. At length 900 the last runs from 446 to 448.6; a road
    // shorter than one dash gets none.
    for (float z = -l; z + kDashLength <= l; z += kDashEvery) AddFlat(b, -0.13f, 0.13f, z, z + kDashLength, kPaintTop, kPaint);
    return b.Build();
}

std::shared_ptr<engine::Mesh> SiteDressingMeshes::Shade() {
    engine::MeshBuilder b;
    std::vector<glm::vec3> rim;
    for (int i = 0; i < 8; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 8.0f;
        // Eight corners 45 degrees apart, the first not repeated at the end. At 0.04 the disc
        // stays below the asphalt's 0.06.
        rim.emplace_back(std::cos(a), 0.04f, std::sin(a));
    }
    b.AddPolygon(rim, {0, 1, 0}, Color(1.0f));
    return b.Build();
}
