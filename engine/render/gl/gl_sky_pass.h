// The sky behind the scene: a gradient from the fog's colour at the horizon to a deeper blue
// overhead, with a few soft clouds, drawn as one full-screen triangle behind the opaque scene.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/render/gl/gl_functions.h"
#include "engine/render/gl/gl_program.h"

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
    // `horizon`, which should be the fog's colour so the far ground melts into it. Leaves
    // face culling on.
    void Draw(const Camera& camera, const glm::vec3& horizon);

private:
    const GlFunctions& gl_;
    GlProgram program_;
    GLint invViewProj_ = -1, cameraPos_ = -1, horizon_ = -1, zenith_ = -1;
    GLuint vao_ = 0, indices_ = 0;
};

}  // namespace engine
