// The dressing reads the site from the managers that set it up and the cameras from the rig;
// its props are merged into one mesh per kind, and they throw no sun shadow (the shadow map
// stays tight round the building).
#include "game/scenes/site_dressing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/math3d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/camera_input/camera_manager.h"
#include "game/camera_input/virtual_camera.h"
#include "game/minions/minion_manager.h"
#include "game/scenes/site_dressing_meshes.h"
#include "game/site/brick_area.h"
#include "game/site/brick_line.h"
#include "game/site/brick_manager.h"
#include "game/site/level_data.h"

namespace {

using Layout = SiteDressingLayout;

// The phone shapes the props must keep clear on: 9:16 and 9:20.
constexpr float kAspects[] = {9.0f / 16.0f, 9.0f / 20.0f};
// Working floors between the first and the last at which the fitted view is checked.
constexpr float kFloorShares[] = {0.0f, 0.5f, 1.0f};
constexpr float kPileHeight = 1.5f;
constexpr float kShadeRadius = 1.7f;
constexpr float kShadeTone = 0.72f;

std::shared_ptr<engine::Material> PropMaterial() {
    auto m = std::make_shared<engine::Material>("Prop", engine::Color(1.0f));
    m->SetCastsShadows(false);
    return m;
}

// The shade under the trees is a darker tone of the level's ground, opaque: no blending to pay.
std::shared_ptr<engine::Material> ShadeMaterial() {
    auto m = std::make_shared<engine::Material>("PropShade", engine::Color(1.0f));
    m->SetCastsShadows(false);
    return m;
}

const std::shared_ptr<engine::Mesh>& MeshOf(Layout::Kind kind) {
    static const auto tree = SiteDressingMeshes::Tree(), pine = SiteDressingMeshes::Pine(),
                      bush = SiteDressingMeshes::Bush(), hut = SiteDressingMeshes::Hut(),
                      fence = SiteDressingMeshes::Fence(), road = SiteDressingMeshes::Road(900.0f);
    switch (kind) {
        case Layout::Kind::Tree: return tree;
        case Layout::Kind::Pine: return pine;
        case Layout::Kind::Bush: return bush;
        case Layout::Kind::Hut: return hut;
        case Layout::Kind::Fence: return fence;
        case Layout::Kind::Road: break;
    }
    return road;
}

void AddPart(engine::Transform& parent, const std::shared_ptr<engine::Mesh>& mesh,
             const std::shared_ptr<engine::Material>& material) {
    engine::GameObject* object = engine::GameObject::Create("Props", &parent);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(mesh);
    renderer->SetSharedMaterial(material);
}

// Copies of meshes placed by a matrix (turn, uniform scale, move) gathered into one.
class MeshMerger {
public:
    void Add(const engine::Mesh& mesh, const glm::mat4& at) {
        const auto base = static_cast<uint32_t>(positions_.size());
        const glm::mat3 turn = glm::mat3(at) / std::cbrt(glm::determinant(glm::mat3(at)));
        for (const glm::vec3& p : mesh.Positions()) positions_.push_back(glm::vec3(at * glm::vec4(p, 1.0f)));
        for (const glm::vec3& n : mesh.Normals()) normals_.push_back(glm::normalize(turn * n));
        colors_.insert(colors_.end(), mesh.Colors().begin(), mesh.Colors().end());
        for (uint32_t i : mesh.Indices()) indices_.push_back(base + i);
    }
    bool Empty() const { return positions_.empty(); }
    std::shared_ptr<engine::Mesh> Build() {
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->Set(std::move(positions_), std::move(normals_), std::move(colors_), {}, std::move(indices_));
        return mesh;
    }

private:
    std::vector<glm::vec3> positions_, normals_;
    std::vector<engine::Color> colors_;
    std::vector<uint32_t> indices_;
};

// Each open line of the pile, from its first brick to the far end of its side board.
void AddPile(Layout::Input& in) {
    const BrickManager* bricks = BrickManager::Instance();
    if (!bricks) return;
    for (const auto& area : bricks->openedBrickAreas) {
        if (!area) continue;
        for (const auto& line : area->openedBrickLines) {
            if (!line) continue;
            const glm::vec3 a = line->transform().Position();
            const glm::vec3 b = line->side ? 2.0f * line->side->transform().Position() - a : a;
            in.workArea.push_back({glm::min(a, b) - glm::vec3(1.0f, 0.5f, 1.0f), glm::max(a, b) + glm::vec3(1.0f, kPileHeight, 1.0f)});
        }
    }
}

void AddSpawn(Layout::Input& in) {
    const MinionManager* crew = MinionManager::Instance();
    if (!crew || crew->spawnBounds.size() < 2 || !crew->spawnBounds[0] || !crew->spawnBounds[1]) return;
    const glm::vec3 a = crew->spawnBounds[0]->Position(), b = crew->spawnBounds[1]->Position();
    // A minion standing there is about two units tall.
    in.workArea.push_back({glm::min(a, b), glm::max(a, b) + glm::vec3(0.0f, 2.0f, 0.0f)});
}

Layout::Eye EyeOf(const VirtualCamera& cam, const SiteFraming::Input& lens) {
    Layout::Eye eye{lens, {cam.transform().LocalPosition(), cam.transform().LocalEulerAngles().x}};
    eye.lens.fovDegrees = cam.lens.FieldOfView;
    return eye;
}

void AddEyes(const CameraManager& rig, const LevelData& level, Layout::Input& in) {
    for (float aspect : kAspects) {
        SiteFraming::Input lens = rig.FramingInput(aspect);
        if (const VirtualCamera* end = rig.levelEndCam.Get()) in.eyes.push_back(EyeOf(*end, lens));
        if (!rig.cameras.empty() && rig.cameras[0]) in.eyes.push_back(EyeOf(*rig.cameras[0], lens));
        const VirtualCamera* play = rig.gameplayCam.Get();
        if (!play) continue;
        if (!rig.fitToSite) {
            for (const glm::vec3& at : {level.CamLocalPos, level.EndPos}) {
                Layout::Eye eye = EyeOf(*play, lens);
                eye.view.position = at;
                in.eyes.push_back(eye);
            }
            continue;
        }
        const float first = lens.workingHeight, last = std::max(first, lens.buildingHeight + CameraManager::kWorkingHeadroom);
        for (float share : kFloorShares) {
            lens.workingHeight = first + (last - first) * share;
            in.eyes.push_back({lens, SiteFraming::Fit(lens)});
            if (first == last) break;
        }
    }
}

}  // namespace

Layout::Input SiteDressing::LayoutInput(const LevelData& level) const {
    Layout::Input in;
    // From the file's name alone, so every copy of the game dresses a level alike.
    const std::string file = level.name.substr(level.name.find_last_of("/\\") + 1);
    uint32_t seed = 2166136261u;
    for (const unsigned char c : file) seed = (seed ^ c) * 16777619u;
    in.seed = seed;
    AddPile(in);
    AddSpawn(in);
    if (const CameraManager* rig = CameraManager::Instance()) {
        const SiteFraming::Input site = rig->FramingInput(kAspects[0]);
        in.footprintHalf = site.footprintHalf;
        in.buildingHeight = site.buildingHeight;
        AddEyes(*rig, level, in);
    }
    return in;
}

void SiteDressing::Init(const LevelData& level) {
    Build(Layout::Place(LayoutInput(level)), level.GroundColor);
}

void SiteDressing::Build(const std::vector<Layout::Prop>& props, const glm::vec4& groundColor) {
    static const auto material = PropMaterial();
    static const auto shadeMaterial = ShadeMaterial();
    static const auto shade = SiteDressingMeshes::Shade();
    shadeMaterial->SetColor({glm::vec3(groundColor) * kShadeTone, 1.0f});
    // One mesh per kind for the whole level: a handful of renderers instead of hundreds, and the
    // props never move.
    std::map<Layout::Kind, MeshMerger> kinds;
    MeshMerger shades;
    for (const Layout::Prop& prop : props) {
        const glm::mat4 at = glm::translate(glm::mat4(1.0f), prop.position) *
                             glm::mat4_cast(engine::Euler({0.0f, prop.yawDegrees, 0.0f})) *
                             glm::scale(glm::mat4(1.0f), glm::vec3(prop.scale));
        kinds[prop.kind].Add(*MeshOf(prop.kind), at);
        if (prop.kind == Layout::Kind::Tree || prop.kind == Layout::Kind::Pine) {
            shades.Add(*shade, at * glm::scale(glm::mat4(1.0f), glm::vec3(kShadeRadius)));
        }
    }
    for (auto& [kind, merger] : kinds) AddPart(transform(), merger.Build(), material);
    if (!shades.Empty()) AddPart(transform(), shades.Build(), shadeMaterial);
}
