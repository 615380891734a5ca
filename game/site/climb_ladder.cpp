// Ladder meshes of two rails and rungs, one per climb path, hung on their platforms.
#include "game/site/climb_ladder.h"

#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/math3d.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/site/platform_controller.h"

namespace {

const engine::Color kWood{0.72f, 0.5f, 0.3f, 1.0f};

// Beyond this distance from the camera a rung is under a pixel thick, the rails' bevels far less.
constexpr float kFarDistance = 120.0f;

// A rung's front and back, facing along z: from afar it is thinner than a pixel, so its top,
// underside and ends (hidden in the rails) are left out.
void AddRungFaces(engine::MeshBuilder& b, const glm::vec3& centre, const glm::vec3& size) {
    const glm::vec3 h = 0.5f * size;
    for (const float side : {1.0f, -1.0f}) {
        const glm::vec3 n(0.0f, 0.0f, side), mid = centre + n * h.z, across(0.0f, h.y, 0.0f), along(h.x, 0.0f, 0.0f);
        b.AddPolygon({mid - along - across, mid + along - across, mid + along + across, mid - along + across}, n, kWood);
    }
}

// A ladder of this height in its own frame: x along the rungs, y up, standing on y = 0. The far
// cut has plain rails and flat rungs.
std::shared_ptr<engine::Mesh> LadderMesh(float height, bool far) {
    static std::map<std::pair<int, bool>, std::shared_ptr<engine::Mesh>> made;
    auto& mesh = made[{static_cast<int>(std::lround(height * 100.0f)), far}];
    if (mesh) return mesh;
    engine::MeshBuilder b;
    for (float x : {-ClimbLadder::kRailHalfWidth, ClimbLadder::kRailHalfWidth}) {
        b.AddBox({x, 0.5f * height, 0.0f}, {ClimbLadder::kRail, height, ClimbLadder::kRail}, kWood, far ? 0.0f : 0.01f);
    }
    for (float y = ClimbLadder::kRungSpacing; y < height - 0.05f; y += ClimbLadder::kRungSpacing) {
        const glm::vec3 centre{0.0f, y, 0.0f};
        const glm::vec3 size{2.0f * ClimbLadder::kRailHalfWidth, ClimbLadder::kRung, ClimbLadder::kRung};
        if (far) {
            AddRungFaces(b, centre, size);
        } else {
            b.AddBox(centre, size, kWood);
        }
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
        renderer->SetMesh(LadderMesh(height + 0.6f, false));
        renderer->SetFarMesh(LadderMesh(height + 0.6f, true), kFarDistance);
        renderer->SetSharedMaterial(material);
        ladder->SetActive(false);
        platform->ladders.emplace_back(ladder);
    }
}
