// The looks of the confetti and the platform debris, as an editor would have authored them.
#include "game/feedback/end_phase_templates.h"

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/render/particle_renderer.h"
#include "game/feedback/confetti_particle.h"
#include "game/feedback/platform_debris.h"

namespace {

constexpr engine::Color kPaperColors[] = {
    {0.96f, 0.26f, 0.34f, 1.0f}, {1.0f, 0.83f, 0.18f, 1.0f}, {0.22f, 0.58f, 1.0f, 1.0f},
    {0.28f, 0.86f, 0.46f, 1.0f}, {1.0f, 0.46f, 0.82f, 1.0f}, {0.62f, 0.42f, 0.98f, 1.0f},
};
constexpr engine::Color kWood{0.74f, 0.52f, 0.31f, 1.0f};
constexpr engine::Color kDust{0.8f, 0.71f, 0.58f, 0.85f};

// Opaque for most of the life, then gone.
engine::ColorGradient FadeAtEnd(float from) {
    return {{0.0f, engine::Color(1.0f)}, {from, engine::Color(1.0f)}, {1.0f, engine::Color(1.0f, 1.0f, 1.0f, 0.0f)}};
}

// Paper turning over as it falls shows its narrow side now and then.
engine::AnimationCurve Flutter() {
    engine::AnimationCurve curve;
    constexpr int kTurns = 5;
    for (int i = 0; i <= 2 * kTurns; ++i) {
        curve.AddKey({static_cast<float>(i) / (2.0f * kTurns), i % 2 == 0 ? 1.0f : 0.45f, 0.0f, 0.0f});
    }
    return curve;
}

// A first handful, then a few more, so the rain keeps up for a moment.
engine::ParticleSettings PaperLook(const engine::Color& color) {
    engine::ParticleSettings s;
    s.duration = 1.6f;
    s.bursts = {{0.0f, 26}, {0.4f, 12}, {0.8f, 12}, {1.2f, 8}, {1.6f, 6}};
    s.startColor = color;
    s.lifetimeMin = 3.5f;
    s.lifetimeMax = 5.0f;
    s.speedMin = 2.0f;
    s.speedMax = 7.0f;
    s.sizeMin = 0.24f;
    s.sizeMax = 0.4f;
    s.shape = engine::ParticleShape::Cone;
    s.radius = 9.0f;
    s.coneAngle = 60.0f;
    // Light drag keeps some of the sideways throw, so the chips fall at slants.
    s.gravity = {0.0f, -3.5f, 0.0f};
    s.drag = 0.7f;
    s.sizeOverLifetime = Flutter();
    s.colorOverLifetime = FadeAtEnd(0.8f);
    return s;
}

engine::ParticleSettings ChipsLook() {
    engine::ParticleSettings s;
    s.duration = 0.2f;
    s.bursts = {{0.0f, PlatformDebris::kMinChips}};
    s.startColor = kWood;
    s.lifetimeMin = 0.9f;
    s.lifetimeMax = 1.5f;
    s.speedMin = 4.0f;
    s.speedMax = 9.0f;
    s.sizeMin = 0.3f;
    s.sizeMax = 0.55f;
    s.shape = engine::ParticleShape::Cone;
    s.coneAngle = 75.0f;
    s.gravity = {0.0f, -18.0f, 0.0f};
    s.drag = 0.8f;
    s.colorOverLifetime = FadeAtEnd(0.7f);
    return s;
}

// Soft puffs that swell and drift up a little while they thin out.
engine::ParticleSettings DustLook() {
    engine::ParticleSettings s;
    s.duration = 0.2f;
    s.bursts = {{0.0f, PlatformDebris::kMinDust}};
    s.startColor = kDust;
    s.lifetimeMin = 0.7f;
    s.lifetimeMax = 1.2f;
    s.speedMin = 1.5f;
    s.speedMax = 4.0f;
    s.sizeMin = 1.4f;
    s.sizeMax = 2.6f;
    s.shape = engine::ParticleShape::Cone;
    s.coneAngle = 90.0f;
    s.gravity = {0.0f, 0.6f, 0.0f};
    s.drag = 2.5f;
    s.sizeOverLifetime = engine::AnimationCurve{{0.0f, 0.6f, 0.6f, 0.6f}, {1.0f, 1.2f, 0.6f, 0.6f}};
    s.colorOverLifetime = FadeAtEnd(0.3f);
    return s;
}

engine::ParticleSystem* AddSystem(engine::GameObject& o, const engine::ParticleSettings& look,
                                  engine::ParticleRenderer::Look drawn) {
    auto* system = o.AddComponent<engine::ParticleSystem>();
    system->SetSettings(look);
    o.AddComponent<engine::ParticleRenderer>()->SetLook(drawn);
    return system;
}

}  // namespace

void EndPhaseTemplates::BuildConfetti(engine::GameObject& o) {
    auto* confetti = o.AddComponent<ConfettiParticle>();
    o.transform().SetLocalPosition(ConfettiParticle::LocalSpot(ConfettiParticle::kDefaultFov));
    // Upside down, so the cone throws the paper downward across the view.
    o.transform().SetLocalEulerAngles({180.0f, 0.0f, 0.0f});
    for (const engine::Color& color : kPaperColors) {
        engine::GameObject* paper = engine::GameObject::Create("Paper", &o.transform());
        confetti->confetti.emplace_back(AddSystem(*paper, PaperLook(color), engine::ParticleRenderer::Look::Chip));
    }
}

void EndPhaseTemplates::BuildPlatformDebris(engine::GameObject& o) {
    auto* debris = o.AddComponent<PlatformDebris>();
    debris->particle = AddSystem(o, ChipsLook(), engine::ParticleRenderer::Look::Chip);
    engine::GameObject* dust = engine::GameObject::Create("Dust", &o.transform());
    debris->dust = AddSystem(*dust, DustLook(), engine::ParticleRenderer::Look::Soft);
}
