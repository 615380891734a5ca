// The looks of the interface's world effects: a chunky gold coin facing the player, a burst of
// gold sparks, a bold label.
#include "game/ui/ui_flight_templates.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_renderer.h"
#include "engine/render/shapes.h"
#include "game/ui/billboard.h"
#include "game/ui/currency_flow_object.h"
#include "game/ui/currency_flow_particle.h"
#include "game/ui/pello_collect_animation.h"
#include "game/ui/pello_deliver_animation.h"
#include "game/ui/pello_floating_text.h"

namespace {

// Three builder functions fit out a bare object as a coin, a spark burst or a floating label.
// Register files them in a template library by name, and Install then lists those names with the
// object pool by component type, which is how Take in the header finds a copy. The pool has to
// exist before Install can list anything; without one, the templates are still registered and a
// later call can finish the work.
const engine::Color kGold{1.0f, 0.8f, 0.18f, 1.0f};

// The coin has three levels: the root carries the flight and its two animations, "Visual" is the
// node the flight component is given to work on, and "Face" below it turns to the player. Keeping
// them apart stops the billboard's rotation from overwriting what happens to the nodes above.
void BuildCoin(engine::GameObject& o) {
    auto* coin = o.AddComponent<CurrencyFlowObject>();
    coin->rotationType = CurrencyFlowObject::RotationType::None;
    engine::GameObject* visual = engine::GameObject::Create("Visual", &o.transform());
    engine::GameObject* face = engine::GameObject::Create("Face", &visual->transform());
    // Its gold face to the player whichever way the flight turns the coin.
    face->AddComponent<Billboard>()->noRotateY = false;
    face->transform().SetLocalScale({1.1f, 1.1f, 0.3f});
    auto* renderer = face->AddComponent<engine::MeshRenderer>();
    // Function statics, made when the first coin is built: later coins reuse the same mesh and
    // material, so a change to either shows on them all.
    static const std::shared_ptr<engine::Mesh> mesh = engine::Shapes::Block(1.0f, 0.18f);
    static const auto material = std::make_shared<engine::Material>("Coin", kGold);
    renderer->SetMesh(mesh);
    renderer->SetSharedMaterial(material);
    coin->visual = &visual->transform();
    o.AddComponent<PelloCollectAnimation>();
    o.AddComponent<PelloDeliverAnimation>();
}

// One burst of 10 sparks at time zero; the cap of 200 leaves room for twenty such bursts alive
// together, which matters because sparks may live far longer than the 0.2 second duration.
engine::ParticleSettings SparkLook() {
    engine::ParticleSettings s;
    s.duration = 0.2f;
    s.bursts = {{0.0f, 10}};
    s.maxParticles = 200;
    // Long lives: a spark is meant to be pulled in, not to die on the way.
    s.lifetimeMin = s.lifetimeMax = 8.0f;
    s.speedMin = 4.0f;
    s.speedMax = 8.0f;
    s.sizeMin = 0.45f;
    s.sizeMax = 0.7f;
    s.startColor = kGold;
    s.shape = engine::ParticleShape::Hemisphere;
    s.radius = 0.5f;
    s.drag = 1.5f;
    s.gravity = {0.0f, -6.0f, 0.0f};
    return s;
}

void BuildSparks(engine::GameObject& o) {
    auto* system = o.AddComponent<engine::ParticleSystem>();
    system->SetSettings(SparkLook());
    o.AddComponent<engine::ParticleRenderer>();
    // After the system, so the pull runs on the step's fresh positions.
    o.AddComponent<CurrencyFlowParticle>()->particle = system;
}

void BuildFloatingText(engine::GameObject& o) {
    auto* floating = o.AddComponent<PelloFloatingText>();
    auto* label = o.AddComponent<EffectLabel>();
    floating->fontSize = 2.4f;
    floating->moveAmount = {1.5f, 2.2f};
    floating->moveTime = 0.7f;
    floating->fadeTime = 0.45f;
    floating->text = label;
}

}  // namespace

void UiFlightTemplates::Register(engine::TemplateLibrary& templates) {
    templates.Register(kCoinObject, BuildCoin);
    templates.Register(kCoinParticle, BuildSparks);
    templates.Register(kFloatingText, BuildFloatingText);
}

void UiFlightTemplates::Install() {
    engine::TemplateLibrary& templates = engine::World::Current().Templates();
    // The coin's name stands for all three templates, since Register adds them together. A
    // template added to Register but not to the pool list below would not be reachable through
    // Take.
    if (!templates.Has(kCoinObject)) Register(templates);
    ObjectPooler* pooler = engine::FindObjectOfType<ObjectPooler>();
    // The coin's list likewise stands for all three, so a repeated call does not list them twice.
    if (!pooler || pooler->GetList(engine::TypeName<CurrencyFlowObject>())) return;
    pooler->AddItemToPool<CurrencyFlowObject>(kCoinObject);
    pooler->AddItemToPool<CurrencyFlowParticle>(kCoinParticle);
    pooler->AddItemToPool<PelloFloatingText>(kFloatingText);
}
