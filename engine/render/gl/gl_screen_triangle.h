// One triangle that covers the screen, its corners made in the vertex shader from their index:
// what the full-screen passes draw.
#pragma once

#include "engine/render/gl/gl_functions.h"

namespace engine {

class GlScreenTriangle {
public:
    explicit GlScreenTriangle(const GlFunctions& gl) : gl_(gl) {}
    ~GlScreenTriangle();
    GlScreenTriangle(const GlScreenTriangle&) = delete;
    GlScreenTriangle& operator=(const GlScreenTriangle&) = delete;

    void Create();
    // With the program and state the pass has set.
    void Draw() const;

private:
    const GlFunctions& gl_;
    GLuint vao_ = 0, indices_ = 0;
};

}  // namespace engine
