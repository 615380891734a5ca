// Draws the pooled effects' labels on the canvas of its object, in the HUD's bright style: the
// labels placed below the object at their canvas positions, and, with worldLabels, the labels
// standing in the world, projected through the main camera whenever the interface is drawn.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

class EffectLabel;

class UiEffectLabels : public engine::Graphic {
public:
    // Interface labels sit under the rest of the interface.
    static constexpr int kSortOrder = -1;

    bool worldLabels = false;

    // Puts a canvas on its object unless one is there, and the game's sprites in the sprite table.
    void Awake() override;
    void Populate(engine::UiPainter& painter, const engine::UiNode& node) override;

private:
    void Draw(const EffectLabel& label, glm::vec2 at, float fontSize, engine::UiPainter& painter,
              const engine::UiNode& node);

    engine::Ref<engine::Canvas> canvas_;
    // One label's look, restyled and painted for each label in turn; disabled, so nothing else
    // draws it or hits it.
    engine::Ref<engine::Text> stamp_;
};
