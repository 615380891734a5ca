// The carpet machine as an editor would have put it together: a housing with a rail, a head
// on the rail, two levers, a stick and a pusher in the machine's own small-unit frame, the cloth
// and its roll; the runway that lays them out per level sits on the root.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/site/carpet_controller.h"
#include "game/site/carpet_head.h"
#include "game/site/carpet_rope_animation.h"
#include "game/site/carpet_runway.h"
#include "game/site/decoration_templates.h"

namespace {

// The head's ±41, the pusher's 1.4..14.2 are in this frame: one of its units is this many world units.
constexpr float kFrameUnit = 0.038f;
constexpr float kHousingHalfWidth = 1.7f;

const engine::Color kHousing{0.2f, 0.29f, 0.4f, 1.0f};
const engine::Color kTrim{0.98f, 0.77f, 0.2f, 1.0f};
const engine::Color kSteel{0.72f, 0.75f, 0.79f, 1.0f};
const engine::Color kDark{0.12f, 0.12f, 0.15f, 1.0f};
const engine::Color kKnob{0.86f, 0.2f, 0.18f, 1.0f};
const engine::Color kCarpetRed{0.78f, 0.08f, 0.12f, 1.0f};

std::shared_ptr<engine::Material> PlainMaterial() {
    static const auto material = std::make_shared<engine::Material>("CarpetMachine", engine::Color(1.0f));
    return material;
}

engine::GameObject& Part(const char* name, engine::Transform& parent, const glm::vec3& localPos) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    object->transform().SetLocalPosition(localPos);
    return *object;
}

void Draw(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material) {
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    renderer->SetSharedMaterial(std::move(material));
}

// A part moved in the machine's frame, drawn by a child scaled back to world units.
engine::GameObject& FramePart(const char* name, engine::Transform& frame, const glm::vec3& worldPos,
                              std::shared_ptr<engine::Mesh> mesh) {
    engine::GameObject& part = Part(name, frame, worldPos / kFrameUnit);
    engine::GameObject& look = Part("Visual", part.transform(), glm::vec3(0.0f));
    look.transform().SetLocalScale(glm::vec3(1.0f / kFrameUnit));
    Draw(look, std::move(mesh), PlainMaterial());
    return part;
}

// In the machine's frame: its local -z is the way the carpet comes out, the mouth at z 0.
std::shared_ptr<engine::Mesh> HousingMesh() {
    static const auto mesh = [] {
        engine::MeshBuilder b;
        const float w = kHousingHalfWidth;
        b.AddBox({0.0f, 0.62f, 0.8f}, {2.0f * w, 1.1f, 1.4f}, kHousing, 0.08f);
        b.AddBox({0.0f, 1.2f, 0.8f}, {2.0f * w + 0.06f, 0.08f, 1.46f}, kTrim);
        b.AddBox({0.0f, 0.13f, 0.06f}, {2.0f * CarpetRunway::kHalfWidth + 0.1f, 0.14f, 0.1f}, kDark);
        for (float x : {-w + 0.2f, w - 0.2f}) {
            for (float z : {0.25f, 1.35f}) b.AddBox({x, 0.04f, z}, {0.32f, 0.08f, 0.32f}, kDark);
        }
        // The rail the head runs on, and the guides the pusher slides in.
        b.AddBox({0.0f, 1.3f, 0.45f}, {2.0f * w - 0.1f, 0.1f, 0.14f}, kSteel, 0.02f);
        for (float x : {-w + 0.05f, w - 0.05f}) {
            b.AddBox({x, 1.3f, 0.45f}, {0.14f, 0.22f, 0.22f}, kDark);
            b.AddBox({x * 0.93f, 0.5f, -0.2f}, {0.09f, 1.0f, 0.09f}, kSteel);
        }
        return b.Build();
    }();
    return mesh;
}

std::shared_ptr<engine::Mesh> HeadMesh() {
    static const auto mesh = [] {
        engine::MeshBuilder b;
        b.AddBox({0.0f, 0.0f, 0.0f}, {0.5f, 0.32f, 0.42f}, kTrim, 0.05f);
        b.AddBox({0.0f, -0.2f, 0.0f}, {0.16f, 0.1f, 0.16f}, kKnob);
        b.AddBox({0.0f, 0.2f, 0.0f}, {0.12f, 0.08f, 0.12f}, kDark);
        return b.Build();
    }();
    return mesh;
}

std::shared_ptr<engine::Mesh> LeverMesh() {
    static const auto mesh = [] {
        engine::MeshBuilder b;
        b.AddBox({0.0f, 0.3f, 0.0f}, {0.09f, 0.6f, 0.09f}, kSteel);
        b.AddBox({0.0f, 0.64f, 0.0f}, {0.17f, 0.17f, 0.17f}, kKnob, 0.03f);
        return b.Build();
    }();
    return mesh;
}

std::shared_ptr<engine::Mesh> StickMesh() {
    static const auto mesh = [] {
        engine::MeshBuilder b;
        b.AddBox({0.0f, 0.35f, 0.0f}, {0.11f, 0.7f, 0.11f}, kSteel);
        b.AddBox({0.0f, 0.74f, 0.0f}, {0.34f, 0.12f, 0.12f}, kTrim, 0.03f);
        return b.Build();
    }();
    return mesh;
}

// The press plate, its underside at the pusher's origin.
std::shared_ptr<engine::Mesh> PusherMesh() {
    static const auto mesh = [] {
        engine::MeshBuilder b;
        b.AddBox({0.0f, 0.06f, 0.0f}, {2.0f * CarpetRunway::kHalfWidth + 0.3f, 0.12f, 0.3f}, kTrim, 0.03f);
        b.AddBox({0.0f, 0.14f, 0.0f}, {2.0f * CarpetRunway::kHalfWidth, 0.04f, 0.18f}, kDark);
        return b.Build();
    }();
    return mesh;
}

// Lying along x, one unit of radius: the runway scales it as the cloth leaves it.
std::shared_ptr<engine::Mesh> RollMesh() {
    static const auto mesh = [] {
        engine::MeshBuilder b;
        const float half = CarpetRunway::kHalfWidth;
        b.AddCylinder({0.0f, -half, 0.0f}, 2.0f * half, 1.0f, 1.0f, 14, kCarpetRed);
        b.AddCylinder({0.0f, -half - 0.04f, 0.0f}, 0.04f, 1.08f, 1.08f, 14, kTrim);
        b.AddCylinder({0.0f, half, 0.0f}, 0.04f, 1.08f, 1.08f, 14, kTrim);
        return b.Build();
    }();
    return mesh;
}

// Red with gold edges across, and a soft weave along, so the scroll shows.
std::shared_ptr<engine::Texture> ClothTexture() {
    constexpr int kW = 16, kH = 8;
    auto texture = std::make_shared<engine::Texture>(kW, kH);
    std::vector<engine::Color32> pixels;
    pixels.reserve(kW * kH);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const int edge = std::min(x, kW - 1 - x);
            engine::Color c = kCarpetRed * (y < 2 ? 0.9f : 1.0f);
            if (edge == 0) c = kTrim;
            if (edge == 1) c = kCarpetRed * 0.7f;
            c.w = 1.0f;
            pixels.push_back(engine::ToColor32(c));
        }
    }
    texture->SetPixels(std::move(pixels));
    texture->Apply();
    return texture;
}

std::shared_ptr<engine::Material> ClothMaterial() {
    static const auto material = [] {
        auto m = std::make_shared<engine::Material>("Carpet", engine::Color(1.0f));
        m->SetMainTexture(ClothTexture());
        m->SetCastsShadows(false);
        return m;
    }();
    return material;
}

void BuildMachineParts(CarpetController& machine, engine::Transform& body) {
    engine::Transform& frame = Part("Frame", body, glm::vec3(0.0f)).transform();
    frame.SetLocalScale(glm::vec3(kFrameUnit));
    auto* head = FramePart("Head", frame, {-41.0f * kFrameUnit, 1.52f, 0.45f}, HeadMesh()).AddComponent<CarpetHead>();
    auto* rope = frame.gameObject().AddComponent<CarpetRopeAnimation>();
    rope->Up = &FramePart("LeverLeft", frame, {-kHousingHalfWidth + 0.25f, 1.24f, 1.3f}, LeverMesh()).transform();
    rope->Down = &FramePart("LeverRight", frame, {kHousingHalfWidth - 0.25f, 1.24f, 1.3f}, LeverMesh()).transform();
    engine::GameObject& stick = FramePart("StickParent", frame, {0.0f, 1.24f, 1.0f}, StickMesh());
    engine::GameObject& pusher = FramePart("Pusher", frame, {0.0f, CarpetController::kPusherUpY * kFrameUnit, -0.2f}, PusherMesh());
    machine.CarpetHead_ = head;
    machine.RopeAnimation = rope;
    machine.stickParent = &stick.transform();
    machine.pusher = &pusher.transform();
}

}  // namespace

void DecorationTemplates::BuildCarpetMachine(engine::GameObject& root) {
    auto* runway = root.AddComponent<CarpetRunway>();
    auto* machine = root.AddComponent<CarpetController>();
    engine::Transform& body = Part("Body", root.transform(), glm::vec3(0.0f)).transform();
    Draw(Part("Housing", body, glm::vec3(0.0f)), HousingMesh(), PlainMaterial());
    BuildMachineParts(*machine, body);
    engine::GameObject& cloth = Part("Cloth", body, glm::vec3(0.0f));
    Draw(cloth, nullptr, ClothMaterial());
    engine::Transform& roll = Part("Roll", body, glm::vec3(0.0f)).transform();
    engine::GameObject& rollMesh = Part("RollMesh", roll, glm::vec3(0.0f));
    rollMesh.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    Draw(rollMesh, RollMesh(), PlainMaterial());
    engine::Transform& track = Part("Track", root.transform(), glm::vec3(0.0f)).transform();
    machine->carpetParent = &Part("CarpetParent", track, glm::vec3(0.0f)).transform();
    machine->bezRenderer = cloth.GetComponent<engine::MeshRenderer>();
    // The pattern moves about as far as the cloth's edge does in a run at 30 frames a second.
    machine->startBezOffset = 0.15f;
    runway->machine = machine;
    runway->body = &body;
    runway->track = &track;
    runway->cloth = cloth.GetComponent<engine::MeshRenderer>();
    runway->roll = &roll;
}
