// The badge's look (a bolt and "x4" on an orange pill) and its fade and pulse.
#include "game/ui/ui_speed_badge.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/time/time.h"
#include "game/flow/time_manager.h"
#include "game/ui/ui_style.h"

namespace {

// Builds an orange pill and drives its alpha and scale from the global time scale. Build starts it
// fully transparent; from then on Update alone fades it, toward one above kShownAboveScale and
// toward zero otherwise. Both the fade and the pulse read unscaled time.
constexpr char32_t kBolt = 0xF0E7;
const engine::Color kBadge{1.0f, 0.55f, 0.1f, 1.0f};

// The cast drops a fraction: a scale of 2.5 would read "x2".
std::string Label() { return "x" + std::to_string(static_cast<int>(TimeManager::kSpeedUpScale)); }

}  // namespace

UiSpeedBadge* UiSpeedBadge::Build(engine::GameObject& panel) {
    // Right of the level pill, above the progress bar under it.
    auto* rect = UiStyle::CentredElement(panel, "SpeedBadge", {0.5f, 1.0f}, {250.0f, -246.0f}, {170.0f, 84.0f});
    engine::GameObject& badge = rect->gameObject();
    UiStyle::Rounded(badge, 42.0f, kBadge, false);
    UiStyle::Icon(UiStyle::Element(badge, "Bolt", {0.0f, 0.5f}, {22.0f, 0.0f}, {40.0f, 56.0f})->gameObject(), kBolt, UiStyle::kWhite);
    UiStyle::Label(UiStyle::Element(badge, "Text", {1.0f, 0.5f}, {-18.0f, 0.0f}, {100.0f, 70.0f})->gameObject(), Label(), 56.0f);
    auto* self = badge.AddComponent<UiSpeedBadge>();
    self->group = badge.AddComponent<engine::CanvasGroup>();
    self->group->alpha = 0.0f;
    self->group->blocksRaycasts = false;
    self->group->interactable = false;
    return self;
}

void UiSpeedBadge::Update() {
    if (!group) return;
    const bool fast = engine::Time::TimeScale() > kShownAboveScale;
    // With a 0.15 s fade, a frame of 0.03 s moves alpha by 0.2.
    const float step = engine::Time::UnscaledDeltaTime() / kFadeSeconds;
    group->alpha = std::clamp(group->alpha + (fast ? step : -step), 0.0f, 1.0f);
    const double t = engine::Time::UnscaledElapsed() * kPulsesPerSecond * 2.0 * std::numbers::pi;
    const float pulse = fast ? 1.0f + kPulse * static_cast<float>(std::sin(t)) : 1.0f;
    // The size follows the fade from 0.8 to 1, and at full alpha the pulse swings it between 0.91
    // and 1.09. When time slows again the pulse stops at once while the fade runs on.
    transform().SetLocalScale(glm::vec3(pulse * (0.8f + 0.2f * group->alpha)));
}
