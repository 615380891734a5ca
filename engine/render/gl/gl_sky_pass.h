// The sky behind the scene: a gradient from the fog's colour at the horizon to a deeper blue
// overhead, with a few soft clouds, from a cached picture that is shaded again only when the view
// changes; copied onto the screen before the scene, or drawn behind the opaque scene where a
// copy cannot land.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/render/gl/gl_functions.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_screen_triangle.h"

namespace engine {

class Camera;

class GlSkyPass {
public:
    explicit GlSkyPass(const GlFunctions& gl) : gl_(gl) {}
    ~GlSkyPass();
    GlSkyPass(const GlSkyPass&) = delete;
    GlSkyPass& operator=(const GlSkyPass&) = delete;

    std::string Create(const std::string& versionLine);
    // Before the scene, in place of the colour clear: copies the sky onto the bound framebuffer
    // from a full-size picture kept beside the cached one; a copy costs a software rasteriser
    // about half of drawing it. False, with nothing drawn, when the target is `multisampled` (a
    // copy cannot land there) or the driver refuses the pictures' targets: then call Draw after
    // the opaque scene. Restores the bound framebuffer and a width x height viewport.
    bool Fill(const Camera& camera, const glm::vec3& horizon, int width, int height, bool multisampled);
    // After the opaque scene, where the depth buffer is still clear; the horizon takes
    // `horizon`, which should be the fog's colour so the far ground melts into it. The sky is
    // shaded into a smaller cached picture only when the view or the colour changed, then drawn
    // from it. Restores the bound framebuffer and a width x height viewport; leaves face culling
    // on and texture unit 0 active.
    void Draw(const Camera& camera, const glm::vec3& horizon, int width, int height);

private:
    // Shades the cached picture again when the view, colour or size changed; false when the
    // driver refuses its target. Sets `redrawn` when it shaded.
    bool Refresh(const Camera& camera, const glm::vec3& horizon, int width, int height, bool& redrawn);
    // The full-size copy of the cached picture, made again when `stale`; false when refused.
    bool RefreshBackdrop(int width, int height, bool stale);
    void DrawSky(const glm::mat4& inverse, const glm::vec3& eye, const glm::vec3& horizon);
    void DrawTriangle();
    // False when the driver refuses the cache's target.
    bool Redraw(const glm::mat4& inverse, const glm::vec3& eye, const glm::vec3& horizon, const glm::ivec2& size);
    // A colour target of this size; false when the driver refuses it. Leaves it bound.
    bool MakeTarget(const glm::ivec2& size, GLuint& texture, GLuint& framebuffer);
    void UseCopy(GLuint texture);
    void ReleaseCache();
    void ReleaseBackdrop();

    const GlFunctions& gl_;
    GlProgram program_;
    GlProgram copy_;
    GLint invViewProj_ = -1, cameraPos_ = -1, horizon_ = -1, zenith_ = -1;
    GlScreenTriangle triangle_{gl_};
    GLuint cacheTexture_ = 0, cacheFramebuffer_ = 0;
    glm::ivec2 cacheSize_{0};
    bool cacheReady_ = false;
    glm::mat4 cachedView_{1.0f};
    glm::vec3 cachedEye_{0.0f};
    glm::vec3 cachedHorizon_{0.0f};
    GLuint backdropTexture_ = 0, backdropFramebuffer_ = 0;
    glm::ivec2 backdropSize_{0};
};

}  // namespace engine
