// Builders of the pooled effects: their particle looks and labels.
#include "game/feedback/feedback_templates.h"

#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/core/type_name.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/render/particle_renderer.h"
#include "game/feedback/dust_particle.h"
#include "game/feedback/end_phase_templates.h"
#include "game/feedback/merge_particle.h"
#include "game/feedback/merge_text.h"
#include "game/feedback/money_text.h"
#include "game/feedback/platform_debris.h"
#include "game/feedback/puf_particle.h"
#include "game/framework/pool/object_pooler.h"

namespace {

// A one-shot burst that shrinks and fades out as it goes.
engine::ParticleSettings Burst(int count, const engine::Color& color) {
    engine::ParticleSettings s;
    s.duration = 0.3f;
    // Everything is emitted at time zero, so count is the whole size of the effect.
    s.bursts = {{0.0f, count}};
    s.startColor = color;
    // Both keys have slope -1, which makes the shrink a straight line: full size at birth, half at
    // mid-life, nothing at the end.
    s.sizeOverLifetime = engine::AnimationCurve{{0.0f, 1.0f, -1.0f, -1.0f}, {1.0f, 0.0f, -1.0f, -1.0f}};
    // The gradient stays white throughout and only its alpha falls, so the fade brings in no
    // colour of its own.
    s.colorOverLifetime = engine::ColorGradient{{0.0f, engine::Color(1.0f)},
                                                {1.0f, engine::Color(1.0f, 1.0f, 1.0f, 0.0f)}};
    return s;
}

// Starts from Burst and sets only what differs; the shape and gravity keep the ParticleSettings
// defaults.
engine::ParticleSettings PuffLook() {
    engine::ParticleSettings s = Burst(12, {1.0f, 1.0f, 1.0f, 0.9f});
    s.lifetimeMin = 0.4f;
    s.lifetimeMax = 0.7f;
    s.speedMin = 1.5f;
    s.speedMax = 3.0f;
    s.sizeMin = 0.5f;
    s.sizeMax = 0.9f;
    s.radius = 0.3f;
    // The strongest drag of the three looks here, so the puff slows soon after it spreads.
    s.drag = 3.0f;
    return s;
}

engine::ParticleSettings DustLook() {
    engine::ParticleSettings s = Burst(10, {0.76f, 0.66f, 0.5f, 0.8f});
    // Half a sphere instead of the default shape, for an effect that belongs on the ground.
    s.shape = engine::ParticleShape::Hemisphere;
    s.lifetimeMin = 0.5f;
    s.lifetimeMax = 0.9f;
    s.speedMin = 1.0f;
    s.speedMax = 2.5f;
    s.sizeMin = 0.4f;
    s.sizeMax = 0.8f;
    s.radius = 0.4f;
    s.drag = 2.0f;
    // A weak downward pull lets the dust settle; the merge burst uses four times as much.
    s.gravity = {0.0f, -1.0f, 0.0f};
    return s;
}

// Twice the particles of the puff, smaller and faster, with enough gravity to bend their paths
// downward before they fade.
engine::ParticleSettings MergeLook() {
    engine::ParticleSettings s = Burst(24, {1.0f, 0.85f, 0.2f, 1.0f});
    s.lifetimeMin = 0.6f;
    s.lifetimeMax = 1.0f;
    s.speedMin = 3.0f;
    s.speedMax = 6.0f;
    s.sizeMin = 0.25f;
    s.sizeMax = 0.45f;
    s.drag = 2.0f;
    s.gravity = {0.0f, -4.0f, 0.0f};
    return s;
}

// T needs a particle member that accepts the system, as the PooledParticle types have. System,
// renderer and T all sit on the same object, and the renderer keeps its default look.
template <class T>
void AddParticle(engine::GameObject& o, const engine::ParticleSettings& look) {
    auto* system = o.AddComponent<engine::ParticleSystem>();
    system->SetSettings(look);
    o.AddComponent<engine::ParticleRenderer>();
    o.AddComponent<T>()->particle = system;
}

void BuildMergeText(engine::GameObject& o) {
    auto* text = o.AddComponent<MergeText>();
    // The label sits on a child so that MergeText can raise it without moving the pooled root;
    // MergeText::CleanUp puts the child back at local zero.
    engine::GameObject* visual = engine::GameObject::Create("Visual", &o.transform());
    auto* label = visual->AddComponent<EffectLabel>();
    label->text = FeedbackTemplates::kMergeLabel;
    label->fontSize = 1.2f;
    label->color = {1.0f, 0.85f, 0.2f, 1.0f};
    // Play moves this transform and fades the label below, so both references have to be filled in
    // here.
    text->visual = &visual->transform();
    text->mergeText = label;
}

void BuildMoneyText(engine::GameObject& o) {
    auto* money = o.AddComponent<MoneyText>();
    engine::GameObject* child = engine::GameObject::Create("Text", &o.transform());
    auto* label = child->AddComponent<EffectLabel>();
    // Canvas labels measure letter height in canvas units, hence 64 here against 1.2 for the merge
    // label in the world.
    label->onCanvas = true;
    label->fontSize = 64.0f;
    // No text is set here; the label starts out empty.
    money->moneyText = label;
}

}  // namespace

// Stores a builder under each name; the lambdas capture nothing, so they can outlive this call.
void FeedbackTemplates::Register(engine::TemplateLibrary& templates) {
    templates.Register(kPufParticle, [](engine::GameObject& o) { AddParticle<PufParticle>(o, PuffLook()); });
    templates.Register(kDustParticle, [](engine::GameObject& o) { AddParticle<DustParticle>(o, DustLook()); });
    templates.Register(kMergeParticle, [](engine::GameObject& o) { AddParticle<MergeParticle>(o, MergeLook()); });
    templates.Register(kMergeText, BuildMergeText);
    templates.Register(kMoneyText, BuildMoneyText);
    templates.Register(kPlatformDebris, EndPhaseTemplates::BuildPlatformDebris);
    templates.Register(kConfettiParticle, EndPhaseTemplates::BuildConfetti);
}

// Each name must be one that Register also uses, and the type must be the component its builder
// adds.
void FeedbackTemplates::AddPoolItems(ObjectPooler& pooler) {
    pooler.AddItemToPool<PufParticle>(kPufParticle);
    pooler.AddItemToPool<DustParticle>(kDustParticle);
    pooler.AddItemToPool<MergeParticle>(kMergeParticle);
    pooler.AddItemToPool<MergeText>(kMergeText);
    pooler.AddItemToPool<MoneyText>(kMoneyText);
    pooler.AddItemToPool<PlatformDebris>(kPlatformDebris);
}

void FeedbackTemplates::Install() {
    engine::TemplateLibrary& templates = engine::World::Current().Templates();
    // The first name stands for the whole set, so a template added to Register needs no check of
    // its own.
    if (!templates.Has(kPufParticle)) Register(templates);
    ObjectPooler* pooler = ObjectPooler::Instance();
    // Tested apart from the templates, because the world may already have those while the pooler
    // lacks its entries. Without a pooler the templates are still registered.
    if (pooler && !pooler->GetList(engine::TypeName<PufParticle>())) AddPoolItems(*pooler);
}
