// Interface shader text: solid quads, distance-field glyphs and rounded rectangles, one build per
// shape, since a software rasteriser pays for every branch of a shader on every pixel. Output is
// premultiplied.
#include "engine/render/gl/ui_gl_shader_sources.h"

namespace engine {

// Supplies one vertex and one fragment text that a define narrows to a single shape. The same
// define has to precede both stages, since it decides whether vUv and vParams exist on either
// side. Solid adds no define and takes the plain path with full coverage.
const char* UiGlShaderSources::ShapeDefine(UiShape shape) {
    switch (shape) {
        case UiShape::Field:
            return "#define FIELD\n";
        case UiShape::RoundedRect:
            return "#define ROUNDED_RECT\n";
        case UiShape::Solid:
            break;
    }
    return "";
}

const char* UiGlShaderSources::Vertex() {
    // Positions are pixels with y up from the bottom left: at a width of 800, x = 200 becomes 200
    // / 800 * 2 - 1 = -0.5.
    return R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aParams;
uniform vec2 uScreen;
out vec4 vColor;
#if defined(FIELD) || defined(ROUNDED_RECT)
out vec2 vUv;
out vec4 vParams;
#endif
void main() {
    vColor = aColor;
#if defined(FIELD) || defined(ROUNDED_RECT)
    vUv = aUv;
    vParams = aParams;
#endif
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";
}

const char* UiGlShaderSources::Fragment() {
    // For glyphs vParams holds the edge's field value and the least ramp half-width; for rounded
    // rectangles the half size, corner radius and ramp width, with vUv measured from the centre.
    // With half size (50, 20) and radius 5, the point (50, 0) gives q = (5, -15) and d = 5 - 5 =
    // 0, so coverage is 0.5 on the edge.
    return R"(
// Rounded-rectangle distances reach thousands of pixels; half floats would blur their edges.
precision highp float;
in vec4 vColor;
#if defined(FIELD) || defined(ROUNDED_RECT)
in vec2 vUv;
in vec4 vParams;
#endif
#ifdef FIELD
uniform sampler2D uAtlas;
#endif
out vec4 fragColor;
void main() {
#if defined(FIELD)
    float d = texture(uAtlas, vUv).r;
    // At least a pixel's worth of field change, so small text stays smooth.
    float w = max(vParams.y, fwidth(d) * 0.7);
    float coverage = smoothstep(vParams.x - w, vParams.x + w, d);
#elif defined(ROUNDED_RECT)
    vec2 q = abs(vUv) - vParams.xy + vParams.z;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vParams.z;
    float coverage = 1.0 - smoothstep(-0.5 * vParams.w, 0.5 * vParams.w, d);
#else
    float coverage = 1.0;
#endif
    float a = vColor.a * coverage;
    fragColor = vec4(vColor.rgb * a, a);
}
)";
}

}  // namespace engine
