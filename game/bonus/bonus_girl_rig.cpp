// Building the girl from the renderer's shapes and moving her joints for the idle and the dance.
#include "game/bonus/bonus_girl_rig.h"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/math3d.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace {

// Builds a jointed figure from simple shapes and poses it by formula. Build hangs the body, head
// and arms under one hips transform, adds an animator with a shared two-state graph and hands the
// joints to the rig. LateUpdate then reads the animator's state and phase, and Pose turns them
// into joint positions and angles. The animator supplies only state and timing; the movement
// itself is in Pose.
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
// The right shoulder, measured from the hips; Arm mirrors x for the left one.
const glm::vec3 kShoulder{4.6f, 17.4f, 0.0f};
const glm::vec3 kNeck{0.0f, 18.6f, 0.0f};

// Takes red from the top byte, then green and blue, each divided by 255: 0xff7eb6 gives about 1.0,
// 0.49, 0.71.
engine::Color Hex(uint32_t rgb) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1.0f};
}

const engine::Color kSkin = Hex(0xf5c9a6), kDress = Hex(0xff7eb6), kHair = Hex(0x6b3b22);

// The mesh is built around the part's own origin, so turning the returned transform swings it
// about `at`, its joint.
engine::Transform& Part(engine::Transform& parent, const char* name, const glm::vec3& at, engine::MeshBuilder& mesh) {
    // One white material serves all the parts; their colours are given to the mesh shapes.
    static const auto material = std::make_shared<engine::Material>("Girl", engine::Color(1.0f));
    engine::GameObject* part = engine::GameObject::Create(name, &parent);
    part->transform().SetLocalPosition(at);
    auto* renderer = part->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(mesh.Build());
    renderer->SetSharedMaterial(material);
    return part->transform();
}

engine::Transform& Body(engine::Transform& hips) {
    engine::MeshBuilder m;
    for (float x : {-2.0f, 2.0f}) {
        m.AddEllipsoid({x, 0.9f, -0.4f}, {1.2f, 0.9f, 1.9f}, 8, 12, Hex(0xd63a5a));
        m.AddCylinder({x, 1.5f, 0.0f}, 8.0f, 0.85f, 0.95f, 12, kSkin, false);
    }
    // The dress is a stack in which each height plus length gives the next height: 9.0 + 0.6 =
    // 9.6, + 5.6 = 15.2, + 0.7 = 15.9, + 2.0 = 17.9. A change to one band means moving those above
    // it.
    m.AddCylinder({0.0f, 9.0f, 0.0f}, 0.6f, 5.6f, 5.5f, 32, Hex(0xffffff));
    m.AddCylinder({0.0f, 9.6f, 0.0f}, 5.6f, 5.5f, 3.4f, 32, kDress);
    m.AddCylinder({0.0f, 15.2f, 0.0f}, 0.7f, 3.45f, 3.3f, 32, Hex(0xc2407a));
    m.AddCylinder({0.0f, 15.9f, 0.0f}, 2.0f, 3.3f, 3.0f, 32, kDress);
    m.AddEllipsoid({0.0f, 17.9f, 0.0f}, {3.8f, 0.9f, 2.4f}, 8, 16, kDress);
    m.AddCylinder({0.0f, 18.0f, 0.0f}, 1.2f, 0.9f, 0.9f, 12, kSkin, false);
    return Part(hips, "Body", glm::vec3(0.0f), m);
}

engine::Transform& Head(engine::Transform& hips) {
    engine::MeshBuilder m;
    // The hair is larger but set back: it reaches forward to 0.8 - 4.6 = -3.8 and the skin to
    // -4.3, so the face, which looks along -z, stays uncovered.
    m.AddEllipsoid({0.0f, 4.6f, 0.8f}, glm::vec3(4.6f), 16, 24, kHair);
    m.AddEllipsoid({0.0f, 4.0f, 0.0f}, glm::vec3(4.3f), 16, 24, kSkin);
    for (float x : {-6.0f, 6.0f}) m.AddEllipsoid({x, 5.2f, 0.4f}, {1.7f, 1.9f, 1.7f}, 8, 12, kHair);
    for (float x : {-1.5f, 1.5f}) m.AddEllipsoid({x, 4.4f, -3.9f}, {0.45f, 0.6f, 0.3f}, 6, 8, Hex(0x2a1a14));
    for (float x : {-2.4f, 2.4f}) m.AddEllipsoid({x, 3.2f, -3.4f}, {0.7f, 0.45f, 0.3f}, 6, 8, Hex(0xf59a9a));
    m.AddEllipsoid({0.0f, 2.4f, -3.9f}, {0.9f, 0.35f, 0.3f}, 6, 8, Hex(0xe0566e));
    return Part(hips, "Head", kNeck, m);
}

// The arm hangs down from its origin at the shoulder, so a zero rotation is an arm at rest and a
// turn about z lifts it sideways.
engine::Transform& Arm(engine::Transform& hips, float side) {
    engine::MeshBuilder m;
    m.AddEllipsoid({0.0f, -0.4f, 0.0f}, {1.3f, 1.3f, 1.3f}, 8, 12, kDress);
    m.AddCylinder({0.0f, -6.6f, 0.0f}, 6.2f, 0.65f, 0.75f, 12, kSkin, false);
    m.AddEllipsoid({0.0f, -6.8f, 0.0f}, glm::vec3(0.85f), 8, 10, kSkin);
    return Part(hips, side < 0.0f ? "ArmL" : "ArmR", {side * kShoulder.x, kShoulder.y, kShoulder.z}, m);
}

}  // namespace

std::shared_ptr<const engine::AnimatorGraph> BonusGirlRig::Graph() {
    // Built on the first call and shared as const afterwards, so no figure can change it for
    // another.
    static const auto graph = [] {
        auto g = std::make_shared<engine::AnimatorGraph>();
        g->AddTrigger(kDance);
        engine::AnimState idle, dance;
        idle.name = kIdle;
        idle.length = 2.4f;
        dance.name = kDance;
        dance.length = 0.9f;
        g->AddState(idle);
        g->AddState(dance);
        engine::AnimTransition toDance;
        toDance.from = kIdle;
        toDance.to = kDance;
        toDance.conditions = {engine::AnimCondition::Trigger(kDance)};
        toDance.duration = 0.25f;
        g->AddTransition(toDance);
        return g;
    }();
    return graph;
}

engine::Animator* BonusGirlRig::Build(const BonusModelData& model, engine::Transform& parent) {
    engine::GameObject* girl = engine::GameObject::Create("Girl", &parent);
    const glm::vec3 c = model.Centre();
    // Only x and z follow the model's centre; y stays 0 because the figure is built upwards from
    // her soles.
    girl->transform().SetLocalPosition({c.x, 0.0f, c.z});
    girl->transform().SetLocalScale(glm::vec3(kScale));
    engine::Transform& hips = engine::GameObject::Create("Hips", &girl->transform())->transform();
    // The body's transform is not kept: it has no motion of its own and follows the hips.
    Body(hips);
    auto* animator = girl->AddComponent<engine::Animator>();
    animator->SetGraph(Graph());
    auto* rig = girl->AddComponent<BonusGirlRig>();
    rig->animator_ = animator;
    rig->hips_ = &hips;
    rig->head_ = &Head(hips);
    rig->armLeft_ = &Arm(hips, -1.0f);
    rig->armRight_ = &Arm(hips, 1.0f);
    return animator;
}

void BonusGirlRig::LateUpdate() {
    const engine::Animator* animator = animator_.Get();
    const engine::AnimPose pose = animator ? animator->Pose() : engine::AnimPose{};
    Pose(pose.state == kDance, pose.phase);
}

// Dancing, she hops on the beat, sways her hips and waves both arms over her head in turn.
void BonusGirlRig::Pose(bool dancing, float phase) {
    const float s = std::sin(kTau * phase), c = std::cos(kTau * phase);
    // The absolute value gives two hops for each sway: at phase 0.25 and at 0.75 the hop is 0.8,
    // while the sway is 14 and then -14 degrees.
    const float hop = dancing ? 0.8f * std::abs(s) : 0.1f * s;
    const float sway = dancing ? 14.0f * s : 2.0f * s;
    if (engine::Transform* h = hips_.Get()) {
        h->SetLocalPosition({0.0f, hop, 0.0f});
        h->SetLocalRotation(engine::Euler({0.0f, sway, 0.5f * sway}));
    }
    if (engine::Transform* h = head_.Get()) h->SetLocalRotation(engine::Euler({0.0f, 0.0f, dancing ? -10.0f * s : 0.0f}));
    // At phase 0.25 the dancing arms stand at 175 and 125 degrees, and at 0.75 the other way
    // round. At rest they swing 3 degrees about 10, on the cosine, a quarter cycle away from the
    // body's movement.
    const float left = dancing ? 150.0f + 25.0f * s : 10.0f + 3.0f * c;
    const float right = dancing ? 150.0f - 25.0f * s : 10.0f - 3.0f * c;
    // The arms mirror each other, so the left takes the opposite sign to lift outwards.
    if (engine::Transform* a = armLeft_.Get()) a->SetLocalRotation(engine::Euler({0.0f, 0.0f, -left}));
    if (engine::Transform* a = armRight_.Get()) a->SetLocalRotation(engine::Euler({0.0f, 0.0f, right}));
}
