// Builders of the bonus models (voxel form, finished form, reveal) and of the cannon ball.
#include "game/bonus/bonus_templates.h"

#include <cctype>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/core/type_name.h"
#include "engine/core/world.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/bonus/bonus_bullet.h"
#include "game/bonus/bonus_cake_animation.h"
#include "game/bonus/bonus_earth_animation.h"
#include "game/bonus/bonus_girl_animation.h"
#include "game/bonus/bonus_girl_rig.h"
#include "game/bonus/bonus_hamburger_animation.h"
#include "game/bonus/bonus_model_controller.h"
#include "game/bonus/bonus_visuals.h"
#include "game/framework/pool/object_pooler.h"

namespace {

// Turns loaded bonus models into named templates, each building a controller, a parent for the
// voxels and, where the model has one, a finished look tied to its animation. Register fills a
// template library; Install does this for the current world and then gives the pool its ball
// entry. Names match exactly here, and one that isn't listed gets the plain BonusAnimationBase.
BonusAnimationBase* AddAnimation(engine::GameObject& o, const std::string& name) {
    if (name == "cake") return o.AddComponent<BonusCakeAnimation>();
    if (name == "earth") return o.AddComponent<BonusEarthAnimation>();
    if (name == "hamburger") return o.AddComponent<BonusHamburgerAnimation>();
    return o.AddComponent<BonusAnimationBase>();
}

void BuildModel(engine::GameObject& o, const BonusModelData& model) {
    auto* controller = o.AddComponent<BonusModelController>();
    controller->colors = model.colors;
    controller->voxelDatas = model.voxelDatas;
    // HalfSize spans voxel centres, so half a voxel is added to reach the outer faces: centres
    // from -4 to 4 give 4, then 4.5, half of nine voxels.
    controller->halfSize = model.HalfSize() + 0.5f;
    engine::GameObject* voxels = engine::GameObject::Create(BonusTemplates::kVoxels, &o.transform());
    controller->voxelParent = &voxels->transform();
    engine::GameObject* visual = engine::GameObject::Create(BonusTemplates::kVisual, &o.transform());
    BonusAnimationBase* animation = nullptr;
    // The girl is handled apart because BonusVisuals::Build returns false for her name, and the
    // other branch would then destroy the parent her rig hangs from.
    if (model.name == "girl") {
        auto* girl = o.AddComponent<BonusGirlAnimation>();
        girl->animator = BonusGirlRig::Build(model, visual->transform());
        animation = girl;
    } else {
        animation = AddAnimation(o, model.name);
        // A model without a finished look keeps its voxels when revealed.
        if (!BonusVisuals::Build(model, visual->transform())) {
            engine::Destroy(visual);
            // Cleared so that the check below leaves visualParent unset instead of pointing it at
            // the destroyed object.
            visual = nullptr;
        }
    }
    animation->voxelParent = &voxels->transform();
    if (visual) animation->visualParent = &visual->transform();
}

void BuildBullet(engine::GameObject& o) {
    // Built with the first ball and shared by all later ones, as is the material.
    static const auto mesh = [] {
        engine::MeshBuilder m;
        m.AddEllipsoid(glm::vec3(0.0f), glm::vec3(0.55f), 8, 12, engine::Color(1.0f, 0.86f, 0.3f, 1.0f));
        return m.Build();
    }();
    static const auto material = std::make_shared<engine::Material>("BonusBullet", engine::Color(1.0f));
    auto* renderer = o.AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(mesh);
    renderer->SetSharedMaterial(material);
    o.AddComponent<BonusBullet>();
}

}  // namespace

std::string BonusTemplates::Name(const BonusModelData& model) {
    std::string name = model.name;
    // The cast matters: toupper is undefined for a negative char, as a non-ASCII letter may be. An
    // empty name gives just "Bonus".
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return "Bonus" + name;
}

std::vector<std::string> BonusTemplates::Register(engine::TemplateLibrary& templates,
                                                  const std::vector<BonusModelData>& models) {
    std::vector<std::string> names;
    for (const BonusModelData& model : models) {
        names.push_back(Name(model));
        // The lambda holds its own copy of the model, so the template still works after the
        // caller's vector is gone.
        templates.Register(names.back(), [model](engine::GameObject& o) { BuildModel(o, model); });
    }
    if (!templates.Has(kBullet)) templates.Register(kBullet, BuildBullet);
    return names;
}

std::vector<std::string> BonusTemplates::Install(const std::vector<BonusModelData>& models) {
    std::vector<std::string> names = Register(engine::World::Current().Templates(), models);
    ObjectPooler* pooler = ObjectPooler::Instance();
    // Register has already run, so the pool entry names a template that exists. The GetList check
    // keeps a second Install from listing the ball twice.
    if (pooler && !pooler->GetList(engine::TypeName<BonusBullet>())) pooler->AddItemToPool<BonusBullet>(kBullet);
    return names;
}
