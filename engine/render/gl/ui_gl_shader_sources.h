// The interface's GLSL ES 3.00 shader, written once for desktop GL, GLES and WebGL2.
#pragma once

#include "engine/ui/ui_draw_list.h"

namespace engine {

// Vertex inputs of the interface shader, bound by location.
enum UiGlAttribute { kUiAttrPosition = 0, kUiAttrUv = 1, kUiAttrColor = 2, kUiAttrParams = 3 };

struct UiGlShaderSources {
    static constexpr int kShapes = 3;
    // The line that picks a shape's build of both stages, after the version line.
    static const char* ShapeDefine(UiShape shape);
    static const char* Vertex();
    static const char* Fragment();
};

}  // namespace engine
