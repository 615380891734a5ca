// The minion's rig (meshes per level, joints under the visual) and its procedural poses.
#include "game/minions/minion_visual.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math3d.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/shapes.h"
#include "game/minions/crew_view.h"
#include "game/minions/minion_controller.h"
#include "game/site/voxel_piece.h"

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
// The rig is modelled about 1.5 units tall; this brings level 0 to the size the site expects.
constexpr float kRigScale = 0.9f;
// Level 0's height with a hat and a carried stack, for the test of whether it may show.
constexpr float kRigHeight = 2.0f;
// The whole crew is drawn larger than a voxel-true worker (still under half a scaffold storey),
// so a minion reads on a phone when the camera holds a whole building.
constexpr float kCrewScale = 1.35f;
// A warm light edge, so the crew stand out from the scaffold's lattice and the bricks.
constexpr engine::Color kRim{1.0f, 0.96f, 0.84f, 0.7f};
constexpr float kLevelGrowth = 0.12f;
constexpr float kMaxLevelScale = 2.0f;
constexpr glm::vec3 kNeck{0.0f, 0.92f, 0.0f};
constexpr glm::vec3 kShoulder{0.3f, 0.78f, 0.0f};
constexpr glm::vec3 kHip{0.13f, 0.38f, 0.0f};
constexpr glm::vec3 kHeadCentre{0.0f, 0.25f, 0.0f};
constexpr float kHeadRadius = 0.27f;
// Moves the carried stack down and forward, held before the chest with the face above it.
constexpr glm::vec3 kStacksOffset{0.0f, -0.8f, 0.25f};
constexpr float kBlockSize = 0.42f;
constexpr float kBlockBevel = 0.04f;

constexpr engine::Color kLevelColors[] = {
    {0.20f, 0.52f, 0.96f, 1.0f}, {0.30f, 0.80f, 0.36f, 1.0f}, {0.62f, 0.38f, 0.92f, 1.0f},
    {1.00f, 0.55f, 0.16f, 1.0f}, {0.92f, 0.22f, 0.30f, 1.0f}, {0.10f, 0.75f, 0.78f, 1.0f},
};
constexpr engine::Color kSkin{1.0f, 0.82f, 0.66f, 1.0f};
constexpr engine::Color kHat{1.0f, 0.80f, 0.12f, 1.0f};
constexpr engine::Color kBoot{0.36f, 0.23f, 0.13f, 1.0f};
constexpr engine::Color kEyeWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kPupil{0.08f, 0.08f, 0.12f, 1.0f};
constexpr engine::Color kCheek{1.0f, 0.6f, 0.6f, 1.0f};

// The blob shadow, in the visual's units (scaled with the minion): half its size across and along
// the sun's way, how far its middle lies beyond the feet that way (a standing body's shadow
// starts at the feet), and its darkness, about what the sun's own shadow takes from a lit deck.
constexpr float kShadowHalfWidth = 0.5f;
constexpr float kShadowHalfLength = 0.95f;
constexpr float kShadowReach = 0.7f;
constexpr float kShadowAlpha = 0.3f;
// World units: lifted off the surface against depth fighting; a climber's blob shrinks to
// kShadowSmallest of its size over kShadowFadeDrop units above the deck and is gone past
// kShadowLongestDrop.
constexpr float kShadowLift = 0.06f;
constexpr float kShadowFadeDrop = 8.0f;
constexpr float kShadowSmallest = 0.45f;
constexpr float kShadowLongestDrop = 16.0f;
// The feet may sit a little into the deck they stand on; the ray starts above them.
constexpr float kShadowRayStart = 0.5f;

engine::Color Shade(const engine::Color& c, float f) {
    return {c.x * f, c.y * f, c.z * f, c.w};
}

// A flat oval lying on the head where the direction from its centre meets the surface (eyes,
// cheeks: a few triangles each rather than a ball).
void AddFaceSpot(engine::MeshBuilder& b, const glm::vec3& toward, const glm::vec2& size, float lift,
                 const engine::Color& color) {
    const glm::vec3 n = glm::normalize(toward);
    const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), n));
    const glm::vec3 up = glm::cross(n, right);
    const glm::vec3 centre = kHeadCentre + n * (kHeadRadius + lift);
    std::vector<glm::vec3> points;
    for (int i = 0; i < 6; ++i) {
        const float a = kTau * static_cast<float>(i) / 6.0f;
        points.push_back(centre + right * (std::cos(a) * size.x) + up * (std::sin(a) * size.y));
    }
    b.AddPolygon(points, n, color);
}

// How finely the rig's round parts are cut: the full cut for a minion near the camera, a coarse
// one for the many far away, where a minion is a few dozen pixels tall.
struct Detail {
    int headRings, headSegments, bodyRings, segments, limbSegments;
    bool cheeks;
};
constexpr Detail kNear{5, 7, 4, 7, 5, true};
constexpr Detail kFar{3, 5, 2, 5, 4, false};
// Beyond this many units from the camera a minion is drawn with the coarse cut.
constexpr float kFarDistance = 30.0f;
// Shown fewer pixels tall than this, a minion is drawn with the distant cut.
constexpr float kDistantPixels = 16.0f;

std::shared_ptr<engine::Mesh> HeadMesh(const Detail& d) {
    engine::MeshBuilder b;
    b.AddEllipsoid(kHeadCentre, glm::vec3(kHeadRadius), d.headRings, d.headSegments, kSkin);
    for (float side : {-1.0f, 1.0f}) {
        AddFaceSpot(b, {side * 0.36f, 0.08f, 1.0f}, {0.06f, 0.075f}, 0.004f, kEyeWhite);
        AddFaceSpot(b, {side * 0.36f, 0.06f, 1.0f}, {0.032f, 0.042f}, 0.008f, kPupil);
        if (d.cheeks) AddFaceSpot(b, {side * 0.7f, -0.35f, 1.0f}, {0.05f, 0.03f}, 0.004f, kCheek);
    }
    // The hard hat: a dome over the crown, closed below by a brim reaching forward.
    b.AddEllipsoid({0, 0.34f, 0}, {0.29f, 0.22f, 0.29f}, 2, d.segments, kHat, true);
    b.AddCylinder({0, 0.31f, 0.04f}, 0.035f, 0.33f, 0.33f, d.segments, Shade(kHat, 0.92f));
    return b.Build();
}

std::shared_ptr<engine::Mesh> TorsoMesh(const engine::Color& color, const Detail& d) {
    engine::MeshBuilder b;
    b.AddEllipsoid({0, 0.62f, 0}, {0.3f, 0.32f, 0.26f}, d.bodyRings, d.segments, color);
    // The bib of the overalls, a shade lighter, with a belt below it.
    b.AddBox({0, 0.7f, 0.2f}, {0.3f, 0.2f, 0.1f}, Shade(color, 1.15f));
    b.AddCylinder({0, 0.42f, 0}, 0.06f, 0.27f, 0.285f, d.segments, kBoot, false);
    return b.Build();
}

std::shared_ptr<engine::Mesh> ArmMesh(const engine::Color& color, const Detail& d) {
    engine::MeshBuilder b;
    b.AddCylinder({0, -0.3f, 0}, 0.3f, 0.06f, 0.075f, d.limbSegments, color, false);
    b.AddEllipsoid({0, -0.34f, 0}, glm::vec3(0.085f), 2, 4, kSkin);
    return b.Build();
}

std::shared_ptr<engine::Mesh> LegMesh(const engine::Color& color, const Detail& d) {
    engine::MeshBuilder b;
    b.AddCylinder({0, -0.3f, 0}, 0.3f, 0.09f, 0.1f, d.limbSegments, Shade(color, 0.8f), false);
    b.AddEllipsoid({0, -0.33f, 0.04f}, {0.1f, 0.06f, 0.14f}, 2, d.limbSegments, kBoot);
    return b.Build();
}

// The rig as a few pixels show it: the head without its face, the hat without the brim's edge,
// the body without its bib and belt, the limbs without hands and boots, all thinner than a pixel
// there.
std::shared_ptr<engine::Mesh> DistantHeadMesh() {
    engine::MeshBuilder b;
    b.AddEllipsoid(kHeadCentre, glm::vec3(kHeadRadius), 3, 5, kSkin);
    b.AddEllipsoid({0, 0.34f, 0}, {0.29f, 0.22f, 0.29f}, 2, 5, kHat, true);
    // The brim's top, which gives the hat its width seen from above.
    std::vector<glm::vec3> brim;
    for (int i = 0; i < 5; ++i) {
        const float a = kTau * static_cast<float>(i) / 5.0f;
        brim.push_back(glm::vec3(std::cos(a) * 0.33f, 0.345f, 0.04f + std::sin(a) * 0.33f));
    }
    b.AddPolygon(brim, {0, 1, 0}, Shade(kHat, 0.92f));
    return b.Build();
}

std::shared_ptr<engine::Mesh> DistantTorsoMesh(const engine::Color& color) {
    engine::MeshBuilder b;
    b.AddEllipsoid({0, 0.62f, 0}, {0.3f, 0.32f, 0.26f}, 2, 5, color);
    return b.Build();
}

std::shared_ptr<engine::Mesh> DistantLimbMesh(const engine::Color& color, float radius) {
    engine::MeshBuilder b;
    b.AddCylinder({0, -0.34f, 0}, 0.34f, radius, radius, 4, color, false);
    return b.Build();
}

struct RigMeshes {
    std::shared_ptr<engine::Mesh> head, torso, arm, leg;
    // The same parts cut coarsely.
    std::shared_ptr<engine::Mesh> farHead, farTorso, farArm, farLeg;
    // And as a few pixels show them.
    std::shared_ptr<engine::Mesh> distantHead, distantTorso, distantArm, distantLeg;
};

// Built once per level colour and shared, so equal parts of the whole crew draw together. A
// near minion is about three hundred triangles, a far one about a third of that.
const RigMeshes& MeshesFor(int level) {
    static std::map<int, RigMeshes> cache;
    const int look = level % static_cast<int>(std::size(kLevelColors));
    auto it = cache.find(look);
    if (it == cache.end()) {
        static const auto head = HeadMesh(kNear), farHead = HeadMesh(kFar), distantHead = DistantHeadMesh();
        const engine::Color c = MinionVisual::LevelColor(look);
        it = cache.emplace(look, RigMeshes{head, TorsoMesh(c, kNear), ArmMesh(c, kNear), LegMesh(c, kNear), farHead,
                                           TorsoMesh(c, kFar), ArmMesh(c, kFar), LegMesh(c, kFar), distantHead,
                                           DistantTorsoMesh(c), DistantLimbMesh(c, 0.07f),
                                           DistantLimbMesh(Shade(c, 0.8f), 0.095f)})
                 .first;
    }
    return it->second;
}

const std::shared_ptr<engine::Material>& RigMaterial() {
    static const auto material = [] {
        auto made = std::make_shared<engine::Material>("Minion");
        made->SetRim(kRim);
        made->SetCastsShadows(false);
        return made;
    }();
    return material;
}

const std::shared_ptr<engine::Material>& ShadowMaterial() {
    static const auto material = [] {
        auto made = std::make_shared<engine::Material>("MinionShadow", engine::Color(0.0f, 0.0f, 0.0f, kShadowAlpha));
        made->SetLit(false);
        made->SetTransparent(true);
        made->SetCastsShadows(false);
        return made;
    }();
    return material;
}

// A carried block looks like the voxel it becomes but throws no shadow of its own: the blob
// covers the load held before the chest. One copy per voxel material, dropped with its source.
const std::shared_ptr<engine::Material>& Shadowless(const std::shared_ptr<engine::Material>& source) {
    struct Copy {
        std::weak_ptr<engine::Material> source;
        std::shared_ptr<engine::Material> copy;
    };
    static std::unordered_map<uint64_t, Copy> copies;
    if (auto it = copies.find(source->Id()); it != copies.end()) return it->second.copy;
    std::erase_if(copies, [](const auto& entry) { return entry.second.source.expired(); });
    auto copy = engine::Material::CopyOf(*source);
    copy->SetCastsShadows(false);
    return copies.emplace(source->Id(), Copy{source, std::move(copy)}).first->second.copy;
}

engine::MeshRenderer* AddRenderer(engine::GameObject& object, const std::shared_ptr<engine::Mesh>& mesh = nullptr) {
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(mesh);
    renderer->SetSharedMaterial(RigMaterial());
    return renderer;
}

engine::Transform* AddJoint(engine::Transform& parent, const char* name, const glm::vec3& at,
                            engine::Ref<engine::MeshRenderer>& renderer) {
    engine::GameObject* joint = engine::GameObject::Create(name, &parent);
    joint->transform().SetLocalPosition(at);
    renderer = AddRenderer(*joint);
    return &joint->transform();
}

float Wave(float phase) {
    return std::sin(kTau * phase);
}

}  // namespace

MinionVisual::Pose MinionVisual::StatePose(std::string_view state, float phase) {
    const float s = Wave(phase), c = std::cos(kTau * phase);
    Pose p;
    if (state == "walk") {
        p.bob = 0.035f * std::abs(c);
        p.lean = 6.0f;
        p.legLeft = -30.0f * s;
        p.legRight = 30.0f * s;
        p.armLeft = {25.0f * s, 0.0f, -6.0f};
        p.armRight = {-25.0f * s, 0.0f, 6.0f};
        p.head = {-3.0f, 0.0f, 2.0f * s};
    } else if (state == "climb") {
        p.bob = 0.03f * s;
        p.armLeft = {-150.0f + 20.0f * s, 0.0f, -10.0f};
        p.armRight = {-150.0f - 20.0f * s, 0.0f, 10.0f};
        p.legLeft = -25.0f - 25.0f * s;
        p.legRight = -25.0f + 25.0f * s;
        p.head = {-10.0f, 0.0f, 0.0f};
    } else if (state == "dance") {
        p.bob = 0.12f * std::abs(s);
        p.twist = 15.0f * c;
        p.armLeft = {-160.0f + 25.0f * s, 0.0f, -25.0f};
        p.armRight = {-160.0f - 25.0f * s, 0.0f, 25.0f};
        p.legLeft = 10.0f * s;
        p.legRight = -10.0f * s;
        p.head = {0.0f, 0.0f, 12.0f * c};
    } else {
        p.bob = 0.015f * s;
        p.armLeft = {3.0f * s, 0.0f, -8.0f};
        p.armRight = {3.0f * s, 0.0f, 8.0f};
        p.head = {0.0f, 0.0f, 3.0f * s};
    }
    return p;
}

MinionVisual::Pose MinionVisual::Blend(const Pose& a, const Pose& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto mix = [t](auto x, auto y) { return x + (y - x) * t; };
    return {mix(a.bob, b.bob),         mix(a.lean, b.lean),         mix(a.twist, b.twist),
            mix(a.head, b.head),       mix(a.armLeft, b.armLeft),   mix(a.armRight, b.armRight),
            mix(a.legLeft, b.legLeft), mix(a.legRight, b.legRight)};
}

MinionVisual::Pose MinionVisual::WithCarry(const Pose& pose, float weight) {
    Pose carry = pose;
    carry.armLeft = {-105.0f, 0.0f, 8.0f};
    carry.armRight = {-105.0f, 0.0f, -8.0f};
    return Blend(pose, carry, weight);
}

MinionVisual::Pose MinionVisual::FromAnimator(const engine::Animator& animator) {
    const engine::AnimPose p = animator.Pose();
    Pose pose = StatePose(p.state, p.phase);
    if (!p.previous.empty()) pose = Blend(StatePose(p.previous, p.previousPhase), pose, p.weight);
    return WithCarry(pose, animator.LayerWeight("carry"));
}

float MinionVisual::LevelScale(int level) {
    return std::min(1.0f + kLevelGrowth * static_cast<float>(std::max(level, 0)), kMaxLevelScale);
}

engine::Color MinionVisual::LevelColor(int level) {
    const int n = static_cast<int>(std::size(kLevelColors));
    return kLevelColors[((level % n) + n) % n];
}

void MinionVisual::Awake() {
    engine::Transform* parent = transform().Parent();
    if (parent) {
        minion_ = parent->gameObject().GetComponent<MinionController>();
        animator_ = parent->gameObject().GetComponent<engine::Animator>();
    }
    BuildRig();
    AddShadow();
    SetLevel(minion_ ? minion_->level : 0);
    FillStackSlots();
}

void MinionVisual::AddShadow() {
    static const auto disc = engine::Shapes::SoftDisc(10), farDisc = engine::Shapes::SoftDisc(6);
    engine::GameObject* blob = engine::GameObject::Create("Shadow", &transform());
    shadow_ = blob->AddComponent<engine::MeshRenderer>();
    shadow_->SetMesh(disc);
    shadow_->SetFarMesh(farDisc, kFarDistance * kCrewScale);
    shadow_->SetSharedMaterial(ShadowMaterial());
}

void MinionVisual::PlaceShadow() {
    engine::MeshRenderer* renderer = shadow_.Get();
    if (!renderer) return;
    const glm::vec3 feet = transform().Position();
    const engine::LayerMask under = engine::LayerMask::Of(engine::Layers::kVoxel) |
                                    engine::LayerMask::Of(engine::Layers::kPlatform) |
                                    engine::LayerMask::Of(engine::Layers::kGround);
    engine::RaycastHit hit;
    const bool found = engine::PhysicsWorld::Exists() && engine::Physics::RaycastDown(feet + glm::vec3(0.0f, kShadowRayStart, 0.0f), under, hit);
    const float drop = found ? std::max(feet.y - hit.point.y, 0.0f) : 0.0f;
    const bool shown = found && drop <= kShadowLongestDrop;
    renderer->gameObject().SetActive(shown);
    if (!shown) return;
    const engine::Light* sun = engine::Light::Sun();
    glm::vec3 away = sun ? sun->Direction() : glm::vec3(0.0f, -1.0f, 0.0f);
    away.y = 0.0f;
    away = glm::length(away) > 1e-3f ? glm::normalize(away) : glm::vec3(0.0f, 0.0f, 1.0f);
    const float size = std::max(1.0f - drop / kShadowFadeDrop, kShadowSmallest);
    const float scale = transform().LossyScale().x;
    // A carried crate widens the blob over the load and moves it that way.
    glm::vec2 lo(feet.x, feet.z), hi = lo;
    for (const auto& ref : blocks_) {
        const engine::MeshRenderer* block = ref.Get();
        if (!block || !block->gameObject().ActiveInHierarchy()) continue;
        const glm::vec3 at = block->transform().Position();
        lo = glm::min(lo, glm::vec2(at.x, at.z));
        hi = glm::max(hi, glm::vec2(at.x, at.z));
    }
    const glm::vec2 middle = 0.5f * (lo + hi);
    const float load = 0.5f * glm::length(hi - lo) / scale;
    engine::Transform& blob = renderer->transform();
    blob.SetPosition({middle.x + away.x * kShadowReach * scale, hit.point.y + kShadowLift,
                      middle.y + away.z * kShadowReach * scale});
    blob.SetRotation(engine::LookRotation(away));
    blob.SetLocalScale(glm::vec3(std::max(kShadowHalfWidth, load), 1.0f, std::max(kShadowHalfLength, load)) * size);
}

void MinionVisual::BuildRig() {
    engine::GameObject* rig = engine::GameObject::Create("Rig", &transform());
    rig->transform().SetLocalScale(glm::vec3(kRigScale));
    torso_ = AddRenderer(*rig);
    engine::Transform& r = rig->transform();
    root_ = &r;
    head_ = AddJoint(r, "Head", kNeck, headMesh_);
    armLeft_ = AddJoint(r, "ArmL", {-kShoulder.x, kShoulder.y, kShoulder.z}, armLeftMesh_);
    armRight_ = AddJoint(r, "ArmR", kShoulder, armRightMesh_);
    legLeft_ = AddJoint(r, "LegL", {-kHip.x, kHip.y, kHip.z}, legLeftMesh_);
    legRight_ = AddJoint(r, "LegR", kHip, legRightMesh_);
}

void MinionVisual::SetLevel(int level) {
    level_ = level;
    transform().SetLocalScale(glm::vec3(kCrewScale * LevelScale(level)));
    DressParts();
}

void MinionVisual::DressParts() {
    const RigMeshes& m = MeshesFor(level_);
    const struct {
        engine::MeshRenderer* renderer;
        const std::shared_ptr<engine::Mesh>& mesh;
        const std::shared_ptr<engine::Mesh>& far;
        const std::shared_ptr<engine::Mesh>& distant;
    } parts[] = {{torso_.Get(), m.torso, m.farTorso, m.distantTorso},
                 {headMesh_.Get(), m.head, m.farHead, m.distantHead},
                 {armLeftMesh_.Get(), m.arm, m.farArm, m.distantArm},
                 {armRightMesh_.Get(), m.arm, m.farArm, m.distantArm},
                 {legLeftMesh_.Get(), m.leg, m.farLeg, m.distantLeg},
                 {legRightMesh_.Get(), m.leg, m.farLeg, m.distantLeg}};
    for (const auto& part : parts) {
        if (!part.renderer) continue;
        if (distant_) {
            part.renderer->SetMesh(part.distant);
            part.renderer->SetFarMesh(nullptr, 0.0f);
            continue;
        }
        part.renderer->SetMesh(part.mesh);
        // Grown minions stay detailed a little further out.
        part.renderer->SetFarMesh(part.far, kFarDistance * kCrewScale * LevelScale(level_));
    }
}

bool MinionVisual::ShownSmall() const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    const engine::Transform& eye = camera->transform();
    const float depth = glm::dot(transform().Position() - eye.Position(), eye.Forward());
    if (depth <= 0.0f) return false;
    const float height = kRigHeight * transform().LossyScale().y;
    const float view = 2.0f * depth * std::tan(glm::radians(camera->FieldOfView()) * 0.5f);
    return height / view * static_cast<float>(camera->PixelHeight()) < kDistantPixels;
}

void MinionVisual::FillStackSlots() {
    if (!minion_) return;
    static const auto block = engine::Shapes::Block(kBlockSize, kBlockBevel);
    static const auto farBlock = engine::Shapes::Block(kBlockSize, 0.0f);
    for (const auto& ref : minion_->stacks) {
        engine::Transform* slot = ref.Get();
        if (!slot) continue;
        if (engine::Transform* stacks = slot->Parent()) stacks->SetLocalPosition(kStacksOffset);
        engine::MeshRenderer* renderer = AddRenderer(slot->gameObject(), block);
        renderer->SetFarMesh(farBlock, kFarDistance * kCrewScale * LevelScale(level_));
        blocks_.emplace_back(renderer);
        blockSources_.push_back(0);
    }
}

// Each carried block shows the colour of the voxel it will become.
void MinionVisual::ColourCarriedBlocks() {
    const auto& pieces = minion_->Pieces();
    for (size_t i = 0; i < blocks_.size() && i < pieces.size(); ++i) {
        engine::MeshRenderer* block = blocks_[i].Get();
        const VoxelPiece* piece = pieces[i].Get();
        if (!block || !piece || !piece->finalMaterial) continue;
        if (blockSources_[i] != piece->finalMaterial->Id()) {
            block->SetSharedMaterial(Shadowless(piece->finalMaterial));
            blockSources_[i] = piece->finalMaterial->Id();
        }
    }
}

bool MinionVisual::MayShow() const {
    // Asked first: a headless run need not place the rig at all.
    if (!engine::Camera::PicturesDrawn()) return false;
    return CrewView::MayShow(transform().Position(), kRigHeight * kCrewScale * LevelScale(level_));
}

// A rig out of view keeps its last pose; it is posed afresh the frame it may show again.
void MinionVisual::LateUpdate() {
    if (!MayShow()) return;
    if (const bool distant = ShownSmall(); distant != distant_) {
        distant_ = distant;
        DressParts();
    }
    if (minion_) ColourCarriedBlocks();
    Apply(animator_ ? FromAnimator(*animator_) : StatePose("idle", 0.0f));
    if (afterPose) afterPose();
    PlaceShadow();
}

void MinionVisual::Apply(const Pose& pose) {
    if (engine::Transform* r = root_.Get()) {
        r->SetLocalPosition({0.0f, pose.bob, 0.0f});
        r->SetLocalRotation(engine::Euler({pose.lean, pose.twist, 0.0f}));
    }
    if (engine::Transform* h = head_.Get()) h->SetLocalRotation(engine::Euler(pose.head));
    if (engine::Transform* a = armLeft_.Get()) a->SetLocalRotation(engine::Euler(pose.armLeft));
    if (engine::Transform* a = armRight_.Get()) a->SetLocalRotation(engine::Euler(pose.armRight));
    if (engine::Transform* l = legLeft_.Get()) l->SetLocalRotation(engine::Euler({pose.legLeft, 0.0f, 0.0f}));
    if (engine::Transform* l = legRight_.Get()) l->SetLocalRotation(engine::Euler({pose.legRight, 0.0f, 0.0f}));
}

engine::Transform* MinionVisual::Joint(std::string_view name) const {
    for (const auto* ref : {&root_, &head_, &armLeft_, &armRight_, &legLeft_, &legRight_}) {
        engine::Transform* t = ref->Get();
        if (t && t->gameObject().Name() == name) return t;
    }
    return nullptr;
}
