// The sky behind the scene: a gradient from the fog's colour at the horizon to a deeper blue
// overhead, with a few soft clouds, drawn as one full-screen triangle behind the opaque scene
// from a cached picture that is shaded again only when the view changes.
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
    // After the opaque scene, where the depth buffer is still clear; the horizon takes
    // `horizon`, which should be the fog's colour so the far ground melts into it. The sky is
    // shaded into a smaller cached picture only when the view or the colour changed, then drawn
    // from it. Restores the bound framebuffer and a width x height viewport; leaves face culling
    // on and texture unit 0 active.
    void Draw(const Camera& camera, const glm::vec3& horizon, int width, int height);

private:
    void DrawSky(const glm::mat4& inverse, const glm::vec3& eye, const glm::vec3& horizon);
    void DrawTriangle();
    // False when the driver refuses the cache's target.
    bool Redraw(const glm::mat4& inverse, const glm::vec3& eye, const glm::vec3& horizon, const glm::ivec2& size);
    void ReleaseCache();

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
};

}  // namespace engine
