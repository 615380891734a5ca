// An axis-aligned rectangle of the interface, y up, by its lower-left and upper-right corners.
#pragma once

#include <glm/glm.hpp>

namespace engine {

struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    UiRect Translated(glm::vec2 by) const { return {min + by, max + by}; }
    UiRect Inset(float by) const { return {min + by, max - by}; }
};

}  // namespace engine
