// Builders of the site's templates: shared meshes and materials so equal pieces draw together.
#include "game/site/site_templates.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/core/type_name.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/framework/pool/object_pooler.h"
#include "game/site/brick_area.h"
#include "game/site/brick_controller.h"
#include "game/site/brick_line.h"
#include "game/site/ground_controller.h"
#include "game/site/platform_controller.h"
#include "game/site/platform_part.h"
#include "game/site/voxel_piece.h"

namespace {

constexpr float kBrickLineSpacing = 1.5f;
constexpr float kGroundSize = 1000.0f;
// Enough cells for a smooth fall of brightness toward the rim of the ground.
constexpr int kGroundCells = 100;
// The ground is drawn in tiles of this many cells a side, so that the view leaves out those
// out of sight: most of the plain at any time.
constexpr int kGroundTileCells = 20;
constexpr int kPlatePlanks = 4;
constexpr int kDiagonalPlanks = 6;
constexpr int kSidePlanks = 3;
constexpr float kBrickSize = 0.92f;
constexpr float kBrickBevel = 0.07f;
// Beyond this distance from the camera plank gaps, cut edges and bevels are under a pixel at a
// phone's resolution, so the pieces draw their plain cuts (about half the triangles).
constexpr float kFarDistance = 120.0f;

// A pair of meshes for a piece: as built, and its plain cut from afar.
struct NearFar {
    std::shared_ptr<engine::Mesh> near;
    std::shared_ptr<engine::Mesh> far;
};

std::shared_ptr<engine::Material> SharedMaterial(const char* name, const engine::Color& color) {
    return std::make_shared<engine::Material>(name, color);
}

engine::MeshRenderer* AddRenderer(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh,
                                  const std::shared_ptr<engine::Material>& material) {
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    renderer->SetSharedMaterial(material);
    return renderer;
}

engine::MeshRenderer* AddRenderer(engine::GameObject& object, const NearFar& meshes,
                                  const std::shared_ptr<engine::Material>& material) {
    auto* renderer = AddRenderer(object, meshes.near, material);
    renderer->SetFarMesh(meshes.far, kFarDistance);
    return renderer;
}

// The collider starts off, so taking thousands of pieces never registers it with physics.
void BuildVoxelPiece(engine::GameObject& object) {
    object.SetLayer(engine::Layers::kVoxel);
    auto* piece = object.AddComponent<VoxelPiece>();
    auto* collider = object.AddComponent<engine::BoxCollider>();
    collider->SetEnabled(false);
    piece->voxCollider = collider;
}

// The part's scale from the level data stretches a mesh that fills the unit cube.
void BuildPlatformPart(engine::GameObject& object, const NearFar& meshes,
                       const std::shared_ptr<engine::Material>& material) {
    object.SetLayer(engine::Layers::kPlatform);
    auto* part = object.AddComponent<PlatformPart>();
    auto* renderer = AddRenderer(object, meshes, material);
    renderer->SetEnabled(false);
    auto* collider = object.AddComponent<engine::BoxCollider>();
    collider->SetEnabled(false);
    // A standing piece needs no body step: the body is switched on when the piece is thrown.
    auto* body = object.AddComponent<engine::Rigidbody>();
    body->SetKinematic(true);
    body->SetEnabled(false);
    part->meshRenderer = renderer;
    part->collider = collider;
    part->rb = body;
}

void BuildBrickArea(engine::GameObject& object) {
    static const auto sideMaterial = SharedMaterial("BrickSide", engine::Color(0.74f, 0.52f, 0.31f, 1.0f));
    static const auto sideMesh = engine::Shapes::PlankPlate(kSidePlanks, false);
    auto* area = object.AddComponent<BrickArea>();
    engine::GameObject* parent = engine::GameObject::Create("BrickParent", &object.transform());
    engine::GameObject* pivot = engine::GameObject::Create("BrickPivot", &parent->transform());
    area->brickParent = &parent->transform();
    area->brickPivot = &pivot->transform();
    const float middle = 0.5f * static_cast<float>(SiteTemplates::kBrickAreaLines - 1);
    for (int j = 0; j < SiteTemplates::kBrickAreaLines; ++j) {
        engine::GameObject* lineObject = engine::GameObject::Create("Line" + std::to_string(j), &pivot->transform());
        // Bricks stand on the ground: their centres are half a unit up.
        lineObject->transform().SetLocalPosition({-5.5f, 0.5f, (static_cast<float>(j) - middle) * kBrickLineSpacing});
        auto* line = lineObject->AddComponent<BrickLine>();
        engine::GameObject* side = engine::GameObject::Create("Side", &lineObject->transform());
        side->transform().SetLocalPosition({5.5f, 0.25f, 0.5f * kBrickLineSpacing});
        // A standing board fence: the plate's thin axis turned to face along z.
        side->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        side->transform().SetLocalScale({10.5f, 0.2f, 1.5f});
        AddRenderer(*side, sideMesh, sideMaterial);
        line->side = side;
        area->brickLines.emplace_back(line);
    }
}

// The ground's tiles, row by row.
std::vector<std::shared_ptr<engine::Mesh>> GroundTiles() {
    std::vector<std::shared_ptr<engine::Mesh>> tiles;
    for (int j = 0; j < kGroundCells; j += kGroundTileCells) {
        for (int i = 0; i < kGroundCells; i += kGroundTileCells) {
            tiles.push_back(engine::Shapes::GroundTile(kGroundSize, kGroundCells, {i, j},
                                                       {i + kGroundTileCells, j + kGroundTileCells}));
        }
    }
    return tiles;
}

void BuildGround(engine::GameObject& object) {
    object.SetLayer(engine::Layers::kGround);
    auto* ground = object.AddComponent<GroundController>();
    static const auto tiles = GroundTiles();
    auto material = SharedMaterial("Ground", engine::Color(0.72f, 0.85f, 0.2f, 1.0f));
    // Nothing stands under the ground; as a caster it would stretch the sun's shadow box over
    // the whole plain and blur every shadow.
    material->SetCastsShadows(false);
    for (const auto& mesh : tiles) {
        engine::GameObject* tile = engine::GameObject::Create("GroundTile", &object.transform());
        tile->SetLayer(engine::Layers::kGround);
        engine::MeshRenderer* renderer = AddRenderer(*tile, mesh, material);
        // The tiles share the material: colouring one colours the ground.
        if (!ground->renderer) ground->renderer = renderer;
    }
    auto* collider = object.AddComponent<engine::BoxCollider>();
    collider->SetSize({kGroundSize, 1.0f, kGroundSize});
    collider->SetCenter({0.0f, -0.5f, 0.0f});
}

}  // namespace

void SiteTemplates::Register(engine::TemplateLibrary& templates) {
    static const auto top = SharedMaterial("PlatTop", engine::Color(0.93f, 0.74f, 0.49f, 1.0f));
    static const auto wood = SharedMaterial("PlatWood", engine::Color(0.68f, 0.46f, 0.28f, 1.0f));
    static const auto brick = SharedMaterial("Brick", engine::Color(0.93f, 0.46f, 0.31f, 1.0f));
    static const NearFar plateMesh{engine::Shapes::PlankPlate(kPlatePlanks, false),
                                   engine::Shapes::FarPlankPlate(kPlatePlanks, false)};
    static const NearFar diagonalMesh{engine::Shapes::PlankPlate(kDiagonalPlanks, true),
                                      engine::Shapes::FarPlankPlate(kDiagonalPlanks, true)};
    static const NearFar beamMesh{engine::Shapes::Beam(), engine::Shapes::FarBeam()};
    static const NearFar brickMesh{engine::Shapes::Block(kBrickSize, kBrickBevel), engine::Shapes::Block(kBrickSize, 0.0f)};
    templates.Register(kVoxelPiece, BuildVoxelPiece);
    templates.Register(kPlatform, [](engine::GameObject& o) { o.AddComponent<PlatformController>(); });
    templates.Register(kPlatTop, [](engine::GameObject& o) { BuildPlatformPart(o, plateMesh, top); });
    templates.Register(kPlatDia, [](engine::GameObject& o) { BuildPlatformPart(o, diagonalMesh, top); });
    templates.Register(kPlatWood, [](engine::GameObject& o) { BuildPlatformPart(o, beamMesh, wood); });
    templates.Register(kBrick, [](engine::GameObject& o) {
        o.AddComponent<BrickController>();
        AddRenderer(o, brickMesh, brick);
    });
    templates.Register(kBrickArea, BuildBrickArea);
    templates.Register(kGround, BuildGround);
}

void SiteTemplates::AddPoolItems(ObjectPooler& pooler) {
    pooler.AddItemToPool<VoxelPiece>(kVoxelPiece);
    pooler.AddItemToPool<PlatformPart>(kPlatTop);
    pooler.AddItemToPool<PlatformPart>(kPlatDia);
    pooler.AddItemToPool<PlatformPart>(kPlatWood);
    pooler.AddItemToPool<BrickController>(kBrick);
}

void SiteTemplates::Install() {
    engine::TemplateLibrary& templates = engine::World::Current().Templates();
    if (!templates.Has(kVoxelPiece)) Register(templates);
    ObjectPooler* pooler = ObjectPooler::Instance();
    if (pooler && !pooler->GetList(engine::TypeName<VoxelPiece>())) AddPoolItems(*pooler);
}
