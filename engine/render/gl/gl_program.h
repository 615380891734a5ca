// One linked shader program and lookup of its uniforms.
#pragma once

#include <string>

#include "engine/render/gl/gl_functions.h"

namespace engine {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; on failure returns the compiler's message naming the stage.
    std::string Build(const GlFunctions& gl, const std::string& version, const char* vertex,
                      const char* fragment);
    GLuint Id() const { return program_; }
    GLint Uniform(const char* name) const;

private:
    std::string Compile(GLenum stage, const std::string& source, GLuint& shader);

    const GlFunctions* gl_ = nullptr;
    GLuint program_ = 0;
};

}  // namespace engine
