// A grid layout that sizes its cells to fit the rectangle (or takes a fixed cell size) and
// places its children row by row, optionally in pages shifted sideways.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"

class UiFlexableGrid : public engine::Behaviour {
public:
    enum class FitType { Uniform = 0, Width = 1, Height = 2, FixedRows = 3, FixedColumns = 4 };

    FitType fitType = FitType::Uniform;
    int rows = 0;
    int columns = 0;
    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    bool fitX = false;
    bool fitY = false;
    bool paged = false;
    float pageShiftX = 0.0f;
    int itemPerPage = 20;
    // Left, right, top, bottom.
    glm::vec4 padding{0.0f};

    // Lays the children out now; also every frame before drawing.
    void SetLayoutHorizontal();
    void LateUpdate() override { SetLayoutHorizontal(); }
};
