// Small tweaks and comparisons of RGB colours (x, y, z, w = red, green, blue, alpha).
#include "game/framework/helpers/pello_color_extensions.h"

#include "game/framework/helpers/pello_math_extensions.h"

bool PelloColorExtensions::CompareRGB(const glm::vec4& a, const glm::vec4& b, float tolorance) {
    return PelloMathExtensions::IsEqual(a.x, b.x, tolorance) &&
           PelloMathExtensions::IsEqual(a.y, b.y, tolorance) &&
           PelloMathExtensions::IsEqual(a.z, b.z, tolorance);
}
