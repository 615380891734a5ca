// Depth texture set up for hardware-filtered comparisons (smooth shadow edges).
#include "engine/render/gl/gl_shadow_map.h"

#include "engine/render/gl/gl_target_texture.h"

namespace engine {

// Owns a depth texture and its framebuffer, which Create must set up before a pass begins. Each
// way of beginning leaves the framebuffer bound, the viewport at the map's size and depth writes
// on; the caller then draws casters and later binds its own target again. The function table is
// held by reference and must outlive the map.
GlShadowMap::~GlShadowMap() {
    if (framebuffer_) gl_.DeleteFramebuffers(1, &framebuffer_);
    if (texture_) gl_.DeleteTextures(1, &texture_);
}

std::string GlShadowMap::Create(int size) {
    size_ = size;
    texture_ = MakeTargetTexture(gl_, kDepthTarget, {size, size}, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // A lookup gives 1 where the tested depth is no farther than the stored one, so 1 means lit.
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    gl_.GenFramebuffers(1, &framebuffer_);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    const GLenum none = GL_NONE;
    // With no colour attachment, desktop GL can report the framebuffer incomplete unless colour
    // output and reads are off.
    gl_.DrawBuffers(1, &none);
    gl_.ReadBuffer(GL_NONE);
    const GLenum status = gl_.CheckFramebufferStatus(GL_FRAMEBUFFER);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) return "shadow framebuffer incomplete (status " + std::to_string(status) + ")";
    return {};
}

void GlShadowMap::BeginPass() {
    gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl_.Viewport(0, 0, size_, size_);
    gl_.DepthMask(GL_TRUE);
    gl_.ClearDepthf(1.0f);
    gl_.Clear(GL_DEPTH_BUFFER_BIT);
}

void GlShadowMap::BeginPassIn(const glm::ivec4& rect) {
    // Set before the clear, which obeys the scissor, so texels outside keep their depths.
    gl_.Enable(GL_SCISSOR_TEST);
    gl_.Scissor(rect.x, rect.y, rect.z, rect.w);
    BeginPass();
}

void GlShadowMap::EndPass() {
    gl_.Disable(GL_SCISSOR_TEST);
}

void GlShadowMap::BeginPassFrom(const GlShadowMap& source, const glm::ivec4& rect) {
    // An empty rectangle copies nothing and the map keeps the depths it had.
    if (rect.z > 0 && rect.w > 0) {
        gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, source.framebuffer_);
        gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
        const int x1 = rect.x + rect.z, y1 = rect.y + rect.w;
        gl_.BlitFramebuffer(rect.x, rect.y, x1, y1, rect.x, rect.y, x1, y1, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl_.Viewport(0, 0, size_, size_);
    gl_.DepthMask(GL_TRUE);
}

}  // namespace engine
