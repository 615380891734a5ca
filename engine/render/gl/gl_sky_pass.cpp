// The sky's shader works per pixel from the view ray: its height above the horizon picks the
// gradient, and where it meets a high cloud layer a little value noise makes the clouds.
#include "engine/render/gl/gl_sky_pass.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_target_texture.h"

namespace engine {
namespace {

// Draws a gradient sky with clouds into a half-size cache texture, and again only when the view,
// eye, horizon colour or size changes. Fill and Draw both go through Refresh, then bring the cache
// to the bound target in different ways. Fill overwrites the colour buffer with a blit from a
// full-size backdrop, so it belongs before the scene. Draw tests against depth and covers what the
// scene left open, so it belongs after it. Without an offscreen cache, Draw shades the sky
// directly and Fill returns false.
const char* kVertex = R"(
out vec2 vNdc;
void main() {
    // One triangle that covers the screen: (-1,-1), (3,-1), (-1,3).
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The ray runs from the eye to the pixel's point on the far plane, and the division by w undoes
// the perspective. The gradient reaches the full zenith colour at a ray height of 0.55. The clamp
// at 0.04 avoids dividing by zero at the horizon and never shows, as the cloud fade is still 0
// there. The two noise weights add up to 1, which keeps n within the range the cloud thresholds
// expect.
const char* kFragment = R"(
precision highp float;
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uCameraPos;
uniform vec3 uHorizon;
uniform vec3 uZenith;
out vec4 fragColor;
float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), f.x), mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), f.x), f.y);
}
void main() {
    vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 ray = normalize(far.xyz / far.w - uCameraPos);
    float up = max(ray.y, 0.0);
    vec3 sky = mix(uHorizon, uZenith, smoothstep(0.0, 0.55, up));
    // A cloud layer high above: its pattern shrinks toward the horizon, where it fades out.
    vec2 at = ray.xz / max(ray.y, 0.04) * 0.9;
    float n = 0.65 * noise(at) + 0.35 * noise(at * 2.3 + 7.0);
    float cloud = smoothstep(0.58, 0.78, n) * smoothstep(0.04, 0.25, up);
    fragColor = vec4(mix(sky, vec3(1.0), 0.75 * cloud), 1.0);
}
)";

// The cached sky onto the screen, at the far plane behind the depth test.
const char* kCopyFragment = R"(
precision mediump float;
in vec2 vNdc;
uniform sampler2D uSky;
out vec4 fragColor;
void main() {
    fragColor = texture(uSky, vNdc * 0.5 + 0.5);
}
)";

// The cache is this many times smaller a side than the screen: the gradient and soft clouds
// look the same filtered up, and a moving camera redraws a quarter of the pixels.
constexpr int kCacheDivisor = 2;
// A texture unit the lit shader does not use.
constexpr int kCacheUnit = 2;

// Overhead the sky is a deeper, bluer tone of the horizon's.
glm::vec3 Zenith(const glm::vec3& horizon) { return horizon * glm::vec3(0.55f, 0.72f, 0.92f) + glm::vec3(0.0f, 0.02f, 0.06f); }

}  // namespace

GlSkyPass::~GlSkyPass() {
    ReleaseCache();
    ReleaseBackdrop();
}

std::string GlSkyPass::Create(const std::string& versionLine) {
    if (auto e = program_.Build(gl_, versionLine, kVertex, kFragment); !e.empty()) return e;
    invViewProj_ = program_.Uniform("uInvViewProj");
    cameraPos_ = program_.Uniform("uCameraPos");
    horizon_ = program_.Uniform("uHorizon");
    zenith_ = program_.Uniform("uZenith");
    if (auto e = copy_.Build(gl_, versionLine, kVertex, kCopyFragment); !e.empty()) return e;
    gl_.UseProgram(copy_.Id());
    // Sampler uniforms stay with the program, so setting the unit once is enough.
    gl_.Uniform1i(copy_.Uniform("uSky"), kCacheUnit);
    triangle_.Create();
    return {};
}

// True means the cache texture holds this view's sky. On false the sky program is left in use with
// its uniforms set, so the caller can draw the triangle at once.
bool GlSkyPass::Refresh(const Camera& camera, const glm::vec3& horizon, int width, int height, bool& redrawn) {
    const glm::mat4 inverse = glm::inverse(camera.ProjectionMatrix() * camera.ViewMatrix());
    const glm::vec3 eye = camera.transform().Position();
    // A 1280 x 720 screen gets a 640 x 360 cache; the lower bound of 1 keeps a one-pixel side from
    // becoming 0.
    const glm::ivec2 size = glm::max(glm::ivec2(width, height) / kCacheDivisor, glm::ivec2(1));
    // Exact comparison is intended: an unmoved camera gives identical values, and the slightest
    // change redraws.
    redrawn = !(cacheReady_ && size == cacheSize_ && inverse == cachedView_ && eye == cachedEye_ &&
                horizon == cachedHorizon_);
    if (!redrawn) return true;
    const bool ok = Redraw(inverse, eye, horizon, size);
    if (!ok) DrawSky(inverse, eye, horizon);
    // Redraw sets the viewport to the cache's size, so the screen's is put back.
    gl_.Viewport(0, 0, width, height);
    return ok;
}

void GlSkyPass::Draw(const Camera& camera, const glm::vec3& horizon, int width, int height) {
    bool redrawn = false;
    if (!Refresh(camera, horizon, width, height, redrawn)) {
        // No offscreen target: shade the sky straight onto the scene.
        DrawTriangle();
        return;
    }
    UseCopy(cacheTexture_);
    DrawTriangle();
}

// True means the sky now fills the target's colour; on false the caller has to clear or draw it
// another way. GLES does not allow a blit into a multisampled framebuffer, hence the early exit.
bool GlSkyPass::Fill(const Camera& camera, const glm::vec3& horizon, int width, int height, bool multisampled) {
    if (multisampled) return false;
    // The target may be an offscreen framebuffer rather than 0, so it is looked up before the
    // passes below bind their own.
    GLint target = 0;
    gl_.GetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    bool redrawn = false;
    if (!Refresh(camera, horizon, width, height, redrawn)) return false;
    if (!RefreshBackdrop(width, height, redrawn)) {
        gl_.BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
        return false;
    }
    gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, backdropFramebuffer_);
    gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target));
    // Both sides have the same size, so pixels are copied one to one, and the target's depth is
    // untouched.
    gl_.BlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    gl_.Viewport(0, 0, width, height);
    return true;
}

// Keeps the cache enlarged to screen size, so that a still camera costs Fill only a blit. A new
// target has no content yet and counts as stale. After a failure backdropSize_ stays 0, so the
// next call tries again.
bool GlSkyPass::RefreshBackdrop(int width, int height, bool stale) {
    const glm::ivec2 size(width, height);
    if (size != backdropSize_ || !backdropFramebuffer_) {
        ReleaseBackdrop();
        if (!MakeTarget(size, backdropTexture_, backdropFramebuffer_)) return false;
        backdropSize_ = size;
        stale = true;
    }
    if (!stale) return true;
    gl_.BindFramebuffer(GL_FRAMEBUFFER, backdropFramebuffer_);
    gl_.Viewport(0, 0, width, height);
    gl_.Disable(GL_DEPTH_TEST);
    gl_.Disable(GL_CULL_FACE);
    UseCopy(cacheTexture_);
    triangle_.Draw();
    gl_.Enable(GL_DEPTH_TEST);
    gl_.Enable(GL_CULL_FACE);
    return true;
}

// Unit 0 is made active again so that later texture binds do not replace the sky's texture.
void GlSkyPass::UseCopy(GLuint texture) {
    gl_.UseProgram(copy_.Id());
    gl_.ActiveTexture(GL_TEXTURE0 + kCacheUnit);
    gl_.BindTexture(GL_TEXTURE_2D, texture);
    gl_.ActiveTexture(GL_TEXTURE0);
}

// Only selects the program and sets its uniforms; the caller draws the triangle, either into the
// cache or onto the scene.
void GlSkyPass::DrawSky(const glm::mat4& inverse, const glm::vec3& eye, const glm::vec3& horizon) {
    const glm::vec3 zenith = Zenith(horizon);
    gl_.UseProgram(program_.Id());
    gl_.UniformMatrix4fv(invViewProj_, 1, GL_FALSE, glm::value_ptr(inverse));
    gl_.Uniform3f(cameraPos_, eye.x, eye.y, eye.z);
    gl_.Uniform3f(horizon_, horizon.x, horizon.y, horizon.z);
    gl_.Uniform3f(zenith_, zenith.x, zenith.y, zenith.z);
}

void GlSkyPass::DrawTriangle() {
    // At the far plane, behind the depth test: only the pixels nothing covered are drawn.
    gl_.Enable(GL_DEPTH_TEST);
    // The triangle lies at depth 1, the same as a cleared depth buffer, so a strict less-than test
    // would reject it everywhere.
    gl_.DepthFunc(GL_LEQUAL);
    gl_.DepthMask(GL_FALSE);
    gl_.Disable(GL_CULL_FACE);
    triangle_.Draw();
    gl_.Enable(GL_CULL_FACE);
    gl_.DepthMask(GL_TRUE);
}

// Leaves the new framebuffer bound and hands back both names even when it is incomplete, so the
// caller must release them on failure.
bool GlSkyPass::MakeTarget(const glm::ivec2& size, GLuint& texture, GLuint& framebuffer) {
    texture = MakeTargetTexture(gl_, kColorTarget, size, GL_LINEAR);
    gl_.GenFramebuffers(1, &framebuffer);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    return gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool GlSkyPass::Redraw(const glm::mat4& inverse, const glm::vec3& eye, const glm::vec3& horizon,
                       const glm::ivec2& size) {
    GLint target = 0;
    gl_.GetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    // Camera movement reuses the texture; only a new size, or having none, allocates one.
    if (size != cacheSize_ || !cacheFramebuffer_) {
        ReleaseCache();
        const bool complete = MakeTarget(size, cacheTexture_, cacheFramebuffer_);
        cacheSize_ = size;
        if (!complete) {
            // This also resets the size and the ready flag, so the next Refresh tries again.
            ReleaseCache();
            gl_.BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
            return false;
        }
    }
    gl_.BindFramebuffer(GL_FRAMEBUFFER, cacheFramebuffer_);
    gl_.Viewport(0, 0, size.x, size.y);
    DrawSky(inverse, eye, horizon);
    gl_.Disable(GL_DEPTH_TEST);
    gl_.Disable(GL_CULL_FACE);
    triangle_.Draw();
    gl_.Enable(GL_CULL_FACE);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    // Recorded only once the sky is drawn, as Refresh trusts these values to describe the texture.
    cacheReady_ = true;
    cachedView_ = inverse;
    cachedEye_ = eye;
    cachedHorizon_ = horizon;
    return true;
}

// Zeroing the names makes a second call harmless, and clearing cacheReady_ forces a redraw before
// the cache is used again.
void GlSkyPass::ReleaseCache() {
    if (cacheFramebuffer_) gl_.DeleteFramebuffers(1, &cacheFramebuffer_);
    if (cacheTexture_) gl_.DeleteTextures(1, &cacheTexture_);
    cacheFramebuffer_ = cacheTexture_ = 0;
    cacheReady_ = false;
    cacheSize_ = glm::ivec2(0);
}

// The zero size makes RefreshBackdrop allocate anew.
void GlSkyPass::ReleaseBackdrop() {
    if (backdropFramebuffer_) gl_.DeleteFramebuffers(1, &backdropFramebuffer_);
    if (backdropTexture_) gl_.DeleteTextures(1, &backdropTexture_);
    backdropFramebuffer_ = backdropTexture_ = 0;
    backdropSize_ = glm::ivec2(0);
}

}  // namespace engine
