// Builds the interface's draw list for a frame from every root canvas, lowest sort order first.
#pragma once

#include <glm/glm.hpp>

#include "engine/ui/ui_draw_list.h"

namespace engine {

class CanvasRenderer {
public:
    CanvasRenderer() = delete;

    // Clears the list, then appends every visible graphic for a screen of that many pixels.
    static void Build(glm::vec2 screen, UiDrawList& list);
};

}  // namespace engine
