// The sun's depth texture and the framebuffer that renders into it.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/render/gl/gl_functions.h"

namespace engine {

class GlShadowMap {
public:
    explicit GlShadowMap(const GlFunctions& gl) : gl_(gl) {}
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    // Makes a size x size depth map with comparison sampling; an error text when incomplete.
    std::string Create(int size);
    // Binds the map as the target and clears it to "nothing in the way".
    void BeginPass();
    // The same for one rectangle of texels (x, y, width, height) only; EndPass lifts the limit.
    void BeginPassIn(const glm::ivec4& rect);
    void EndPass();
    // Copies source's depths (same size) inside rect (x, y, width, height) only, then binds the
    // map as the target.
    void BeginPassFrom(const GlShadowMap& source, const glm::ivec4& rect);
    GLuint Texture() const { return texture_; }
    int Size() const { return size_; }

private:
    const GlFunctions& gl_;
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
    int size_ = 0;
};

}  // namespace engine
