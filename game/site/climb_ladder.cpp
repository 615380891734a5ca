// Ladder meshes of two rails and rungs, one per climb path, hung on their platforms.
#include "game/site/climb_ladder.h"

#include <cmath>
#include <map>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/math3d.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/site/platform_controller.h"

namespace {

const engine::Color kWood{0.72f, 0.5f, 0.3f, 1.0f};

// A ladder of this height in its own frame: x along the rungs, y up, standing on y = 0.
std::shared_ptr<engine::Mesh> LadderMesh(float height) {
    static std::map<int, std::shared_ptr<engine::Mesh>> made;
    const int key = static_cast<int>(std::lround(height * 100.0f));
    auto& mesh = made[key];
    if (mesh) return mesh;
    engine::MeshBuilder b;
    for (float x : {-ClimbLadder::kRailHalfWidth, ClimbLadder::kRailHalfWidth}) {
        b.AddBox({x, 0.5f * height, 0.0f}, {ClimbLadder::kRail, height, ClimbLadder::kRail}, kWood, 0.01f);
    }
    for (float y = ClimbLadder::kRungSpacing; y < height - 0.05f; y += ClimbLadder::kRungSpacing) {
        b.AddBox({0.0f, y, 0.0f}, {2.0f * ClimbLadder::kRailHalfWidth, ClimbLadder::kRung, ClimbLadder::kRung}, kWood);
    }
    mesh = b.Build();
    return mesh;
}

}  // namespace

glm::vec3 ClimbLadder::Inward(const glm::vec3& pathPosition) {
    const glm::vec3 flat(-pathPosition.x, 0.0f, -pathPosition.z);
    const float length = glm::length(flat);
    return length > 1e-4f ? flat / length : glm::vec3(0.0f, 0.0f, 1.0f);
}

glm::vec3 ClimbLadder::PlanePoint(const glm::vec3& at) { return at + Inward(at) * kOffset; }

float ClimbLadder::RungBelow(float y) { return std::floor(y / kRungSpacing) * kRungSpacing; }

void ClimbLadder::AddTo(const LevelData& level, const std::vector<engine::Ref<PlatformController>>& platforms) {
    static const auto material = std::make_shared<engine::Material>("Ladder", engine::Color(1.0f));
    for (const ClimbPath& path : level.ClimbPaths) {
        const int top = path.pathStartEndFloors.y;
        if (top < 1 || top > static_cast<int>(platforms.size())) continue;
        PlatformController* platform = platforms[static_cast<size_t>(top - 1)].Get();
        if (!platform) continue;
        const float height = path.EndPosition.y - path.StartPosition.y;
        if (height <= 0.0f) continue;
        engine::GameObject* ladder = engine::GameObject::Create("Ladder", &platform->transform());
        ladder->transform().SetPosition(PlanePoint(path.StartPosition));
        ladder->transform().SetRotation(engine::LookRotation(Inward(path.StartPosition)));
        auto* renderer = ladder->AddComponent<engine::MeshRenderer>();
        // A little above the deck it leads to, so the top rung is a hand-hold.
        renderer->SetMesh(LadderMesh(height + 0.6f));
        renderer->SetSharedMaterial(material);
        ladder->SetActive(false);
        platform->ladders.emplace_back(ladder);
    }
}
