// The smoothing shader finds a pixel's edge from the brightness of its four diagonal
// neighbours, then averages a few reads along that edge; flat parts of the frame keep their
// pixel after five reads.
#include "engine/render/gl/gl_fxaa_pass.h"

#include <string>

#include "engine/core/log.h"
#include "engine/render/gl/gl_target_texture.h"

namespace engine {
namespace {

// The scene is caught in an offscreen colour and depth pair, and Resolve carries its colour to the
// screen, smoothing it on the way. Create must have succeeded first, since it builds the program
// and triangle that Resolve draws with. Each frame then needs BeginScene before the drawing and
// Resolve after it. BeginScene rebuilds the target when the size changes and sets ready_, the flag
// both calls share: while it is false the scene goes straight to framebuffer 0 and Resolve has
// nothing to carry.
const char* kVertex = R"(
void main() {
    // One triangle that covers the screen: (-1,-1), (3,-1), (-1,3).
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// With white above and black below, nw = ne = 1 and sw = se = 0, so dir is (-2, 0), level with the
// edge. The smaller component is 0, so reduce (4 corners' sum 2 * 0.03125 = 0.0625) keeps the
// division finite; -32 is clamped to -8, and the outermost reads land 4 texels to either side. The
// contrast limit is relative: at hi = 0.8 a difference under 0.1 counts as flat, and below hi =
// 0.24 the floor of 0.03 takes over.
const char* kFragment = R"(
precision highp float;
uniform sampler2D uSource;
uniform vec2 uTexel;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
// The neighbourhood is read texel by texel, unfiltered, which a software rasteriser does fastest;
// only an edge's few reads between texels go through the filter.
ivec2 gLast;
ivec2 gHere;
float Near(ivec2 offset) { return Luma(texelFetch(uSource, clamp(gHere + offset, ivec2(0), gLast), 0).rgb); }
vec3 Along(vec2 uv, vec2 offset) { return texture(uSource, uv + offset * uTexel).rgb; }
void main() {
    gLast = textureSize(uSource, 0) - 1;
    gHere = ivec2(gl_FragCoord.xy);
    vec3 centre = texelFetch(uSource, gHere, 0).rgb;
    float m = Luma(centre);
    float nw = Near(ivec2(-1, 1)), ne = Near(ivec2(1, 1)), sw = Near(ivec2(-1, -1)), se = Near(ivec2(1, -1));
    float lo = min(m, min(min(nw, ne), min(sw, se)));
    float hi = max(m, max(max(nw, ne), max(sw, se)));
    if (hi - lo < max(0.03, hi * 0.125)) {
        fragColor = vec4(centre, 1.0);
        return;
    }
    vec2 uv = gl_FragCoord.xy * uTexel;
    // Across the brightness slope is along the edge.
    vec2 dir = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), vec2(-8.0), vec2(8.0));
    vec3 near = 0.5 * (Along(uv, dir * (1.0 / 3.0 - 0.5)) + Along(uv, dir * (2.0 / 3.0 - 0.5)));
    vec3 wide = 0.5 * near + 0.25 * (Along(uv, dir * -0.5) + Along(uv, dir * 0.5));
    // The wide average may reach past the edge into another surface: then the near one holds.
    float w = Luma(wide);
    fragColor = vec4((w < lo || w > hi) ? near : wide, 1.0);
}
)";

}  // namespace

GlFxaaPass::~GlFxaaPass() {
    Release();
}

std::string GlFxaaPass::Create(const std::string& versionLine) {
    if (auto e = program_.Build(gl_, versionLine, kVertex, kFragment); !e.empty()) return e;
    source_ = program_.Uniform("uSource");
    texel_ = program_.Uniform("uTexel");
    triangle_.Create();
    return {};
}

void GlFxaaPass::BeginScene(int width, int height) {
    if (width != width_ || height != height_) ready_ = Resize(width, height);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, ready_ ? framebuffer_ : 0);
}

bool GlFxaaPass::Resize(int width, int height) {
    Release();
    // The size is stored before the outcome is known, so a refused size is not tried again on
    // every frame, only after the next change of size.
    width_ = width;
    height_ = height;
    // Linear reads between texels are what blends along an edge.
    color_ = MakeTargetTexture(gl_, kColorTarget, {width, height}, GL_LINEAR);
    depth_ = MakeTargetTexture(gl_, kDepthTarget, {width, height}, GL_NEAREST);
    gl_.GenFramebuffers(1, &framebuffer_);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    gl_.BindTexture(GL_TEXTURE_2D, 0);
    const GLenum status = gl_.CheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE) return true;
    Log::Error("Edge smoothing is off: the driver refused a " + std::to_string(width) + "x" + std::to_string(height) +
               " target (status " + std::to_string(status) + ")");
    Release();
    return false;
}

void GlFxaaPass::Resolve(const ScreenCover& cover, bool multisampledScreen) {
    gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ready_) return;
    const bool part = !cover.Full() && !multisampledScreen;
    if (part) {
        gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        // The unsmoothed copy goes down over the whole screen first; the rectangles drawn below
        // then replace only their own pixels.
        gl_.BlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        // GL_FRAMEBUFFER sets both the read and the draw binding, which undoes the separate read
        // binding made for the copy.
        gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
        if (cover.Empty()) return;
    }
    gl_.Viewport(0, 0, width_, height_);
    gl_.Disable(GL_DEPTH_TEST);
    gl_.Disable(GL_BLEND);
    // The covering triangle winds counter-clockwise, and the main pass leaves clockwise as the
    // front with back faces culled, so with culling on it would vanish.
    gl_.Disable(GL_CULL_FACE);
    gl_.UseProgram(program_.Id());
    gl_.Uniform1i(source_, 0);
    gl_.Uniform2f(texel_, 1.0f / static_cast<float>(width_), 1.0f / static_cast<float>(height_));
    gl_.ActiveTexture(GL_TEXTURE0);
    gl_.BindTexture(GL_TEXTURE_2D, color_);
    if (part) {
        gl_.Enable(GL_SCISSOR_TEST);
        for (const glm::ivec4& r : cover.Rects()) {
            gl_.Scissor(r.x, r.y, r.z, r.w);
            triangle_.Draw();
        }
        // A scissor left on would clip later clears and draws to the last rectangle.
        gl_.Disable(GL_SCISSOR_TEST);
    } else {
        triangle_.Draw();
    }
    gl_.Enable(GL_DEPTH_TEST);
}

void GlFxaaPass::Release() {
    if (framebuffer_) gl_.DeleteFramebuffers(1, &framebuffer_);
    if (color_) gl_.DeleteTextures(1, &color_);
    if (depth_) gl_.DeleteTextures(1, &depth_);
    // Zeroed names make a second call do nothing, which matters because both Resize and the
    // destructor come through here.
    framebuffer_ = color_ = depth_ = 0;
}

}  // namespace engine
