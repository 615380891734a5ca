// Interface shader text: solid quads, distance-field glyphs and rounded rectangles in one program,
// chosen per vertex, so a whole canvas draws in one call per texture. Output is premultiplied.
#include "engine/render/gl/ui_gl_shader_sources.h"

namespace engine {

const char* UiGlShaderSources::Vertex() {
    return R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aParams;
layout(location = 4) in float aShape;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vParams;
flat out int vShape;
void main() {
    vUv = aUv;
    vColor = aColor;
    vParams = aParams;
    vShape = int(aShape + 0.5);
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";
}

const char* UiGlShaderSources::Fragment() {
    return R"(
// Rounded-rectangle distances reach thousands of pixels; half floats would blur their edges.
precision highp float;
uniform sampler2D uAtlas;
in vec2 vUv;
in vec4 vColor;
in vec4 vParams;
flat in int vShape;
out vec4 fragColor;
void main() {
    float coverage = 1.0;
    if (vShape == 1) {
        float d = texture(uAtlas, vUv).r;
        // At least a pixel's worth of field change, so small text stays smooth.
        float w = max(vParams.y, fwidth(d) * 0.7);
        coverage = smoothstep(vParams.x - w, vParams.x + w, d);
    } else if (vShape == 2) {
        vec2 q = abs(vUv) - vParams.xy + vParams.z;
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vParams.z;
        coverage = 1.0 - smoothstep(-0.5 * vParams.w, 0.5 * vParams.w, d);
    }
    float a = vColor.a * coverage;
    fragColor = vec4(vColor.rgb * a, a);
}
)";
}

}  // namespace engine
