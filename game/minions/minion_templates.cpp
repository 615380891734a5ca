// Builders of the minion templates: controller, animation front, visual, stack slots, money point.
#include "game/minions/minion_templates.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/anim/minion_animator_graph.h"
#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "game/minions/minion_animation_controller.h"
#include "game/minions/minion_controller.h"
#include "game/minions/minion_ik.h"
#include "game/minions/minion_visual.h"

namespace {

// Slots stack up from the carrying height, one block height apart; a big load is packed into a
// crate a few blocks wide instead of a pole.
constexpr float kFirstSlotHeight = 1.6f;
constexpr float kSlotHeight = 0.45f;
constexpr float kSlotForward = 0.3f;
constexpr int kMaxCrateSide = 4;
constexpr float kMoneyPointHeight = 3.1f;

}  // namespace

glm::vec3 MinionTemplates::SlotPosition(int slot, int slots) {
    // Side of the crate's square layers: one for a load of two, up to four for the biggest.
    const int side = std::clamp(static_cast<int>(std::ceil(std::sqrt(static_cast<float>(slots) / 2.0f) - 0.01f)), 1, kMaxCrateSide);
    const int perLayer = side * side;
    const int layer = slot / perLayer, cell = slot % perLayer;
    const float middle = 0.5f * static_cast<float>(side - 1);
    const float x = (static_cast<float>(cell % side) - middle) * kSlotHeight;
    // The crate's near row stays where a single block is held.
    const float z = kSlotForward + static_cast<float>(cell / side) * kSlotHeight;
    return {x, kFirstSlotHeight + kSlotHeight * static_cast<float>(layer), z};
}

namespace {

void BuildMinion(engine::GameObject& object, const MinionLevel& data) {
    auto* minion = object.AddComponent<MinionController>();
    minion->level = data.level;
    minion->stackLimit = data.stackLimit;
    minion->speedMultiplier = data.speedMultiplier;
    auto* animator = object.AddComponent<engine::Animator>();
    animator->SetGraph(engine::MinionAnimatorGraph());
    auto* animation = object.AddComponent<MinionAnimationController>();
    animation->animator = animator;
    minion->animationController = animation;

    engine::GameObject* visual = engine::GameObject::Create(MinionTemplates::kVisual, &object.transform());
    minion->visual = &visual->transform();
    engine::GameObject* stacks = engine::GameObject::Create(MinionTemplates::kStacks, &visual->transform());
    for (int i = 0; i < data.stackSlots; ++i) {
        engine::GameObject* slot = engine::GameObject::Create("Stack" + std::to_string(i), &stacks->transform());
        slot->transform().SetLocalPosition(MinionTemplates::SlotPosition(i, data.stackSlots));
        slot->SetActive(false);
        minion->stacks.emplace_back(&slot->transform());
    }
    visual->AddComponent<MinionVisual>();
    object.AddComponent<MinionIK>();
    engine::GameObject* money = engine::GameObject::Create(MinionTemplates::kMoneyPoint, &object.transform());
    money->transform().SetLocalPosition({0.0f, kMoneyPointHeight, 0.0f});
    minion->moneyPoint = &money->transform();
}

}  // namespace

std::string MinionTemplates::Name(int level) { return "Minion" + std::to_string(level); }

void MinionTemplates::Register(engine::TemplateLibrary& templates, const std::vector<MinionLevel>& levels) {
    for (const MinionLevel& data : levels) {
        templates.Register(Name(data.level), [data](engine::GameObject& object) { BuildMinion(object, data); });
    }
}

void MinionTemplates::Install(const std::vector<MinionLevel>& levels) {
    Register(engine::World::Current().Templates(), levels);
}

std::vector<std::string> MinionTemplates::Names(const engine::TemplateLibrary& templates) {
    std::vector<std::string> names;
    while (templates.Has(Name(static_cast<int>(names.size())))) names.push_back(Name(static_cast<int>(names.size())));
    return names;
}
