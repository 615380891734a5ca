// Placing the carpet for the level, its rise and roll-out, and the cloth following the roll.
#include "game/site/carpet_runway.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "game/flow/game_manager.h"
#include "game/site/building_manager.h"
#include "game/site/carpet_controller.h"
#include "game/site/level_data.h"

float CarpetRunway::FrontOf(const LevelData& level) {
    if (level.VoxelFloors.empty()) return 0.0f;
    float inStrip = std::numeric_limits<float>::max(), anywhere = inStrip;
    for (const HVoxel& voxel : level.VoxelFloors.front().VoxelDatas) {
        const float face = voxel.Position.z - 0.5f;
        anywhere = std::min(anywhere, face);
        if (std::abs(voxel.Position.x) <= kHalfWidth + 0.5f) inStrip = std::min(inStrip, face);
    }
    if (inStrip < std::numeric_limits<float>::max()) return inStrip;
    return anywhere < std::numeric_limits<float>::max() ? anywhere : 0.0f;
}

float CarpetRunway::LengthFor(const LevelData& level, float front) {
    // The pile has shrunk away by the time the carpet rolls, but its ground stays the crew's.
    const float room = front + level.BrickDistance - kPileClearance;
    return std::clamp(room, kMinLength, kMaxLength);
}

void CarpetRunway::Awake() {
    BuildingManager::OnEndPhaseStart.Subscribe(this, [this] { Rise(); });
    GameManager::OnLevelComplete.Subscribe(this, [this] { RollOut(); });
}

void CarpetRunway::Init(const LevelData& level, float runwaySize) {
    const float front = FrontOf(level);
    length = LengthFor(level, front);
    size = std::clamp(runwaySize, 0.1f, length / (2.0f * kLip));
    // The machine faces the building: its local -z, along which the carpet comes out, is +z.
    transform().SetPosition({0.0f, 0.0f, front - length});
    transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    transform().SetLocalScale(glm::vec3(size));
    const float step = (length / size - kLip) / static_cast<float>(std::max(rollSteps, 1));
    if (engine::Transform* t = track.Get()) t->SetLocalScale({1.0f, 1.0f, step});
    if (CarpetController* m = machine.Get(); m && m->carpetParent) m->carpetParent->SetLocalPosition(glm::vec3(0.0f));
    if (engine::Transform* b = body.Get()) {
        b->SetLocalScale(glm::vec3(0.0f));
        b->gameObject().SetActive(false);
    }
    rolling_ = false;
    shaped_ = -1.0f;
}

void CarpetRunway::Rise() {
    engine::Transform* b = body.Get();
    if (!b || b->gameObject().ActiveSelf()) return;
    b->gameObject().SetActive(true);
    engine::Tweens::Scale(engine::Ref<engine::Transform>(b), glm::vec3(1.0f), kRiseSeconds).SetEase(engine::Ease::OutBack);
}

void CarpetRunway::RollOut() {
    if (rolling_ || !machine) return;
    rolling_ = true;
    Rise();
    StartRoutine(RollOutRoutine());
}

engine::Routine CarpetRunway::RollOutRoutine() {
    for (int step = 0; step < rollSteps; ++step) {
        if (CarpetController* m = machine.Get()) m->Animate();
        co_await engine::WaitSeconds(CarpetController::kRunSeconds);
    }
}

float CarpetRunway::RolledLength() const {
    const CarpetController* m = machine.Get();
    const engine::Transform* t = track.Get();
    if (!m || !m->carpetParent || !t) return 0.0f;
    return size * std::clamp(kLip - m->carpetParent->LocalPosition().z * t->LocalScale().z, kLip, length / size);
}

void CarpetRunway::LateUpdate() {
    const float rolled = RolledLength() / size;
    if (rolled == shaped_) return;
    shaped_ = rolled;
    ShapeCloth(rolled);
    PlaceRoll(rolled);
}

void CarpetRunway::PlaceRoll(float rolled) {
    engine::Transform* r = roll.Get();
    if (!r) return;
    const float local = length / size;
    const float left = (local - rolled) / std::max(local - kLip, 1e-3f);
    const float radius = kRollRadiusEmpty + (kRollRadiusFull - kRollRadiusEmpty) * std::sqrt(std::clamp(left, 0.0f, 1.0f));
    // The cloth's end wraps round the roll's front.
    r->SetLocalPosition({0.0f, radius, radius - rolled});
    r->SetLocalScale({1.0f, radius, radius});
    // Rolling along the ground: the turn is the distance over the radius.
    r->SetLocalEulerAngles({-glm::degrees(rolled / radius), 0.0f, 0.0f});
}

// A flat strip from the mouth (z 0) to the roll (z -rolled), its pattern laid from the mouth.
void CarpetRunway::ShapeCloth(float rolled) {
    engine::MeshRenderer* renderer = cloth.Get();
    if (!renderer) return;
    if (!clothMesh_) clothMesh_ = std::make_shared<engine::Mesh>();
    const float w = kHalfWidth, y = kClothHeight, v = rolled / kPatternLength;
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    clothMesh_->Set({{-w, y, -rolled}, {-w, y, 0.0f}, {w, y, 0.0f}, {w, y, -rolled}}, {up, up, up, up}, {},
                    {{0.0f, v}, {0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, v}}, {0, 1, 2, 0, 2, 3});
    renderer->SetMesh(clothMesh_);
}
