// Paints a two-colour gradient into a texture of its own and gives it to a material.
#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

class GradientTexture : public engine::Behaviour {
public:
    enum class Orientation { Portrait = 0, Landscape = 1 };
    enum class ColorLerp { RGBLerp = 0, HSVLerp = 1 };

    // Builds the texture when both sides are positive and a material is set.
    void Awake() override;
    // A new texture of dimensions, set as the material's main texture, then painted.
    void RegenerateDimensions();
    // Paints the current colours into the texture made by RegenerateDimensions and uploads it.
    void RegenerateTexture();

    // (x / (width - 1), 1 - y / (height - 1)); a side of one pixel counts as position 0.
    glm::vec2 RateOf(int x, int y) const;
    int IndexOf(int x, int y) const { return x + y * dimensions.x; }

    glm::ivec2 dimensions{0};
    std::shared_ptr<engine::Material> material;
    Orientation orientation = Orientation::Portrait;
    ColorLerp colorLerp = ColorLerp::RGBLerp;
    // 0 blends over the whole length; 1 leaves a hard edge in the middle.
    float gradientWidthRate = 0.0f;
    engine::Color Color1{1.0f};
    engine::Color Color2{1.0f};

    std::shared_ptr<engine::Texture> generatedTexture;
    // One colour per pixel, row by row from the bottom row.
    std::vector<engine::Color> textureColors;

private:
    bool CanBuild() const;
    float BlendFactor(int x, int y) const;
    engine::Color Blend(float factor) const;
};
