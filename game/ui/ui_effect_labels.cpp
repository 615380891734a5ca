// Painting every shown effect label through one restyled text.
#include "game/ui/ui_effect_labels.h"

#include "engine/core/game_object.h"
#include "game/feedback/effect_label.h"
#include "game/ui/ui_game_sprites.h"
#include "game/ui/world_to_canvas.h"

namespace {

// As the HUD's labels, relative to the letter height.
constexpr float kOutlineWidth = 0.07f;
constexpr float kShadowDrop = 0.08f;
constexpr float kShadowSoftness = 0.1f;
const engine::Color kOutline{0.08f, 0.08f, 0.22f, 0.85f};
const engine::Color kShadow{0.0f, 0.0f, 0.0f, 0.35f};

}  // namespace

void UiEffectLabels::Awake() {
    UiGameSprites::Register();
    // A full-screen layer that must never take a touch.
    raycastTarget = false;
    canvas_ = gameObject().GetComponent<engine::Canvas>();
    if (!canvas_) {
        canvas_ = gameObject().AddComponent<engine::Canvas>();
        canvas_->sortOrder = kSortOrder;
    }
    engine::Text* stamp = gameObject().AddComponent<engine::Text>();
    stamp->SetEnabled(false);
    stamp->raycastTarget = false;
    stamp->outlineColor = kOutline;
    stamp->shadowColor = kShadow;
    stamp_ = stamp;
}

void UiEffectLabels::Populate(engine::UiPainter& painter, const engine::UiNode& node) {
    const engine::Canvas* canvas = canvas_.Get();
    if (!canvas || !stamp_) return;
    for (const EffectLabel* label : EffectLabel::Shown()) {
        const glm::vec3 at = label->transform().Position();
        if (label->onCanvas) {
            if (!label->transform().IsChildOf(transform())) continue;
            Draw(*label, glm::vec2(transform().InverseTransformPoint(at)), label->fontSize, painter, node);
        } else if (worldLabels) {
            // Unclamped: a world label partly off screen is cut by the screen's edge like the site.
            if (const auto point = WorldToCanvas::Project(at, *canvas, false)) {
                Draw(*label, point->position, label->fontSize * point->scale, painter, node);
            }
        }
    }
}

void UiEffectLabels::Draw(const EffectLabel& label, glm::vec2 at, float fontSize, engine::UiPainter& painter,
                          const engine::UiNode& node) {
    const float alpha = label.color.w * label.alpha;
    if (alpha <= 0.0f || fontSize <= 0.0f || label.text.empty()) return;
    engine::Text& text = *stamp_;
    // Copied into the stamp's own buffer, which keeps its room from label to label.
    text.text = label.text;
    text.fontSize = fontSize;
    text.color = label.color;
    text.color.w = alpha;
    text.outlineWidth = fontSize * kOutlineWidth;
    text.shadowOffset = {0.0f, -fontSize * kShadowDrop};
    text.shadowSoftness = fontSize * kShadowSoftness;
    // The same mapping to the screen, around a point: centred text lays out about it.
    engine::UiNode point = node;
    point.rect = {at, at};
    text.Populate(painter, point);
}
