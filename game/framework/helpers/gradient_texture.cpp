// Paints a two-colour gradient into a texture of its own and gives it to a material.
#include "game/framework/helpers/gradient_texture.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/framework/helpers/color_hsv.h"

namespace {

// A one-pixel side would divide zero by zero; it sits at the start instead.
float Ratio(int i, int count) {
    // With count 5 the positions are 0, 0.25, 0.5, 0.75 and 1, so both the first and the last
    // pixel land exactly on an end.
    return count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
}

}  // namespace

void GradientTexture::Awake() {
    if (CanBuild()) RegenerateDimensions();
}

// Awake skips quietly when this fails, while a direct call to RegenerateDimensions logs what it
// got.
bool GradientTexture::CanBuild() const {
    return dimensions.x > 0 && dimensions.y > 0 && material;
}

void GradientTexture::RegenerateDimensions() {
    if (!CanBuild()) {
        engine::Log::Error("GradientTexture on \"" + gameObject().Name() +
                           "\" needs positive dimensions and a material, got " +
                           std::to_string(dimensions.x) + "x" + std::to_string(dimensions.y) +
                           (material ? "" : " and no material"));
        return;
    }
    generatedTexture = std::make_shared<engine::Texture>(dimensions.x, dimensions.y);
    // RegenerateTexture takes its pixel count from this vector and indexes it by dimensions, so it
    // must hold width times height entries before painting starts.
    textureColors.assign(static_cast<size_t>(dimensions.x) * static_cast<size_t>(dimensions.y),
                         Color1);
    material->SetMainTexture(generatedTexture);
    RegenerateTexture();
}

void GradientTexture::RegenerateTexture() {
    // dimensions is public and may change after the texture was made; painting would then use
    // indices that no longer fit textureColors, so a mismatch stops here.
    if (!generatedTexture || generatedTexture->Width() != dimensions.x ||
        generatedTexture->Height() != dimensions.y) {
        engine::Log::Error("GradientTexture on \"" + gameObject().Name() +
                           "\" has no texture of its dimensions: call RegenerateDimensions first");
        return;
    }
    std::vector<engine::Color32> pixels(textureColors.size());
    for (int y = 0; y < dimensions.y; ++y) {
        for (int x = 0; x < dimensions.x; ++x) {
            const auto index = static_cast<size_t>(IndexOf(x, y));
            textureColors[index] = Blend(BlendFactor(x, y));
            pixels[index] = engine::ToColor32(textureColors[index]);
        }
    }
    generatedTexture->SetPixels(std::move(pixels));
    generatedTexture->Apply();
}

glm::vec2 GradientTexture::RateOf(int x, int y) const {
    // Row 0 is the bottom one and y is flipped: with height 5, row 0 gives 1, row 1 gives 0.75 and
    // row 4 gives 0. Portrait therefore runs from Color1 at the top to Color2 at the bottom.
    return {Ratio(x, dimensions.x), 1.0f - Ratio(y, dimensions.y)};
}

float GradientTexture::BlendFactor(int x, int y) const {
    const float rate = std::clamp(gradientWidthRate, 0.0f, 1.0f);
    // The blend fills the band from lo to hi, with plain Color1 before it and Color2 after. A rate
    // of 0.5 gives 0.25 to 0.75, so p = 0.4 becomes 0.15 / 0.5 = 0.3.
    const float lo = 0.5f * rate;
    const float hi = 1.0f - 0.5f * rate;
    float p = 0.0f;
    if (orientation == Orientation::Landscape) p = RateOf(x, y).x;
    if (orientation == Orientation::Portrait) p = RateOf(x, y).y;
    // At rate 1 both ends meet at 0.5 and the division below would be by zero; p of exactly 0.5
    // stays Color1.
    if (hi <= lo) return p <= lo ? 0.0f : 1.0f;
    return std::clamp((p - lo) / (hi - lo), 0.0f, 1.0f);
}

engine::Color GradientTexture::Blend(float factor) const {
    switch (colorLerp) {
        case ColorLerp::RGBLerp:
            return Color1 + (Color2 - Color1) * factor;
        case ColorLerp::HSVLerp:
            return ColorHSV::Lerp(Color1, Color2, factor).ToRgb();
    }
    // Reached only when colorLerp holds a value outside the enum.
    return Color1;
}
