// The text of a world or interface effect as the renderer draws it: text, colour, opacity, size.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"

class EffectLabel : public engine::Behaviour {
public:
    ~EffectLabel() override;

    // May hold inline sprites ("<sprite=0>").
    std::string text;
    engine::Color color{1.0f};
    float alpha = 1.0f;
    // Letter height: world units for a world label, canvas units on the canvas.
    float fontSize = 1.0f;
    // Drawn on the interface canvas at its local position under the canvas parent, else in the world.
    bool onCanvas = false;

    // The labels to draw this frame: enabled and on active objects, in the order they appeared.
    static const std::vector<EffectLabel*>& Shown();

    void OnEnable() override;
    void OnDisable() override;
};
