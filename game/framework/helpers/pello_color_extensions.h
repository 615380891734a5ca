// Small tweaks and comparisons of RGB colours (x, y, z, w = red, green, blue, alpha).
#pragma once

#include <glm/vec4.hpp>

class PelloColorExtensions {
public:
    static glm::vec4 ChangeAlpha(const glm::vec4& color, float a) {
        return {color.x, color.y, color.z, a};
    }
    // color2's red, green and blue with color's alpha.
    static glm::vec4 ChangeColor(const glm::vec4& color, const glm::vec4& color2) {
        return {color2.x, color2.y, color2.z, color.w};
    }
    // Red, green and blue each within tolorance of b's; alpha ignored.
    static bool CompareRGB(const glm::vec4& a, const glm::vec4& b, float tolorance);
};
