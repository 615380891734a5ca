// The interface's GLSL ES 3.00 shader, written once for desktop GL, GLES and WebGL2.
#pragma once

namespace engine {

// Vertex inputs of the interface shader, bound by location.
enum UiGlAttribute { kUiAttrPosition = 0, kUiAttrUv = 1, kUiAttrColor = 2, kUiAttrParams = 3, kUiAttrShape = 4 };

struct UiGlShaderSources {
    static const char* Vertex();
    static const char* Fragment();
};

}  // namespace engine
